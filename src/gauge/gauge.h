// The progress gauge GAUGE: its paint routine, used by WM_PAINT and
// WM_PRINTCLIENT.
#ifndef VOMEX_GAUGE_GAUGE_H
#define VOMEX_GAUGE_GAUGE_H

#include <windows.h>

// Draws caption, bar, percentage, tick marks and scale into dc over what is
// there, and leaves dc as it found it.
void PaintGauge(HWND window, HDC dc);

#endif
