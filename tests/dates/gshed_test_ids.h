// Dialog of the GSHED dialog tests.
#ifndef VOMEX_TESTS_GSHED_TEST_IDS_H
#define VOMEX_TESTS_GSHED_TEST_IDS_H

#define IDD_GSHED_DIALOG 300
#define IDC_GSHED_NAME   301
#define IDC_GSHED_DATE   302
#define IDC_GSHED_FRAMED 303

#endif
