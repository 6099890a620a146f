// Where the fields of a status bar go: base widths, stretch fields growing
// towards their maxima, fill fields sharing what is left. No window code, so
// it is tested natively.
#ifndef VOMEX_STATUS_VOSTSBLAYOUT_H
#define VOMEX_STATUS_VOSTSBLAYOUT_H

#include <cstddef>

// One field as the bar sees it: the two words its creator set and the
// results of the layout.
struct StatusField {
    int base;     // pixels the field always gets
    int maximum;  // 0: no maximum, the field is a fill field when base > 0
    int width;    // result: current width
    int x;        // result: left edge in the bar's client area
};

// Lays out count fields, left to right, in a bar whose client area is
// barWidth pixels wide; borderWidth is the width of one border line.
// A field with base and maximum 0 stays 0 pixels wide: it is neither a
// stretch nor a fill field and gets no share. Sums are taken in 64 bits and
// widths clamped to the 32-bit range, so extreme words cannot overflow.
void LayOutStatusFields(int barWidth, int borderWidth, StatusField* fields, size_t count);

#endif
