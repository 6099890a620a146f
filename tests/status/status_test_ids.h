// Resources of the status bar tests.
#ifndef VOMEX_TESTS_STATUS_IDS_H
#define VOMEX_TESTS_STATUS_IDS_H

#define IDD_AUTO_DIALOG   100  /* RIDUVIDIDUVAD with BDS_STATUSBAR: VOMEX, VOCHECK, an edit field */
#define IDD_PLAIN_DIALOG  101  /* the system's dialog class; its procedure calls StsbAutoInfo */
#define IDM_AUTO_MENU     102
#define IDD_MENU_DIALOG   103  /* RIDUVIDIDUVAD with BDS_STATUSBAR and a menu */

#define IDC_FIRST         101  /* VOMEX */
#define IDC_SECOND        102  /* VOCHECK */
#define IDC_EDIT          103  /* a standard edit field */
#define IDC_NO_HELP       104  /* a VOMEX without a help string */

#define IDS_COMMAND       110
#define IDM_OPEN          200  /* help string */
#define IDM_LOCKED        201  /* grayed, help string */
#define IDM_LOCKED_BARE   202  /* grayed, no help string */
#define IDM_LONG          203  /* grayed, help string of 99 characters */
#define IDM_RED           204  /* help string with a marker */
#define IDM_LONGER        205  /* grayed, help string of more than 99 characters */

#endif
