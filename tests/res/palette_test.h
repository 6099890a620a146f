/* Resources of the palette loader tests (ids shared by the .rc and the tests). */
#ifndef VOMEX_TESTS_PALETTE_TEST_H
#define VOMEX_TESTS_PALETTE_TEST_H

#define IDB_PAL8        200  /* 8 bpp, 16 x 16, 256 colours, pixel (x, y) = colour y * 16 + x */
#define IDB_PAL8_16     201  /* 8 bpp, 12 x 10, biClrUsed 16, pixel (x, y) = colour (x + 2y) mod 16 */
#define IDB_PLAIN4      202  /* 4 bpp, 10 x 6 */
#define IDB_RLE8        203  /* 8 bpp run-length coded, 8 x 4, 256 colours, pixel (x, y) = colour 10 + y left of x = 5, else 200 + y */

/* Raw resource bytes of type 2 (RT_BITMAP) that are no sound bitmap. */
#define IDB_SHORT8      300  /* 8 bpp header, 100 bytes in all */
#define IDB_HEADER8     301  /* the 40-byte header alone */
#define IDB_TABLE8      302  /* 40 of 256 colour entries */
#define IDB_ROWS16      303  /* biClrUsed 16, rows cut short */
#define IDB_HUGE8       304  /* width and height near 2^31 */
#define IDB_TALL4       305  /* 4 bpp, 100000 rows in 64 bytes */
#define IDB_USED300     306  /* biClrUsed 300 */
#define IDB_NEGWIDTH    307  /* negative width */
#define IDB_MINHEIGHT   308  /* height -2^31 */
#define IDB_BIGHEADER   309  /* biSize far beyond the resource */
#define IDB_TINY        310  /* two bytes */

#endif
