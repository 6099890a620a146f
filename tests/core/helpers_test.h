/* Resources of the helper tests (ids shared by the .rc files and the tests). */
#ifndef VOMEX_TESTS_HELPERS_TEST_H
#define VOMEX_TESTS_HELPERS_TEST_H

/* Held by the library too (24 x 25): the library's must win. */
#define IDB_SHARED   1
/* Held only by this program (9 x 9) and by the second module (7 x 7). */
#define IDB_APPONLY  0x7600

#endif
