// Where the parts of a gauge go: caption, bar, percentage band, tick marks
// and scale numbers. No window code, so it is tested natively.
#ifndef VOMEX_GAUGE_GAUGELAYOUT_H
#define VOMEX_GAUGE_GAUGELAYOUT_H

struct GaugeBox {
    int left, top, right, bottom;
};

struct GaugeLayout {
    bool caption, ticks, scale, percent;  // which parts are shown
    int step;       // 10, 25 or 50 per cent between tick marks and numbers
    int intervals;  // 100 / step
    int margin;     // left and right margin of the bar when numbers are shown
    int gap;        // vertical space between the parts
    int barHeight;
    GaugeBox captionBox;
    GaugeBox bar;
    GaugeBox percentBox;
    GaugeBox tickBox;
    GaugeBox scaleBox;  // spans the whole client width; the margin applies inside
};

// client: the client rectangle; charWidth, charHeight: extent of "x" in the
// font that paints; style: the GGS_ bits; hasCaption: window text not empty.
GaugeLayout ComputeGaugeLayout(const GaugeBox& client, int charWidth, int charHeight,
                               unsigned style, bool hasCaption);

#endif
