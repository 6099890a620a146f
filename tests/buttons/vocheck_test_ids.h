/* Resources of the VOCHECK test programs. */
#ifndef VOCHECK_TEST_IDS_H
#define VOCHECK_TEST_IDS_H

#define IDD_CHECK_DIALOG   300
/* The radio identifiers are consecutive, so a range call such as CheckRadioButton can cover 301 to
   303. */
#define IDC_RADIO_A        301
#define IDC_RADIO_B        302
#define IDC_RADIO_C        303
#define IDC_BOLD           304
#define IDC_PLAIN_CHECK    305
#define IDC_MANUAL_RADIO_A 306
#define IDC_MANUAL_RADIO_B 307

#endif
