/* Resources of the VOMEX test program. The pictures carry identifiers that
   the library does not hold, so a button with that control identifier finds
   them in the program. */
#ifndef VOMEX_TEST_IDS_H
#define VOMEX_TEST_IDS_H

#define IDB_GRADIENT_40X20    500
#define IDB_GRADIENT_300X250  501
#define IDB_GRADIENT_60X400   502
#define IDB_PALETTE_32X32     503
#define IDB_BLACK_16X16       504
#define IDB_GRADIENT_60X110   505
#define IDB_PALETTE_VARIANT   16884  /* 0x4000 + IDB_GRADIENT_40X20 */
#define ID_NO_PICTURE         600  /* held by no module */
#define ID_PALETTE_CHOICE     510  /* 24-bit picture; 8-bit one at 0x4000 + 510 */
#define IDB_PALETTE_CHOICE8   16894

#define IDD_BUTTON_DIALOG     200
#define IDC_NAME              201
#define IDC_HELP_BUTTON       202
#define IDC_PLAIN_BUTTON      203
#define IDC_SAVE_BUTTON       204

#endif
