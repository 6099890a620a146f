/*
 * Splits a gauge's client rectangle into boxes by plain arithmetic, so the font must be measured
 * before the call. The bar's height comes first, as what the other shown parts leave over.
 * Caption, bar, tick marks and scale are then stacked downwards, and the percentage is centred on
 * the bar.
 */
#include "gauge/gaugelayout.h"

namespace {
constexpr unsigned kTickBits = 0x0007;  // GGS_TICK10 | GGS_TICK25 | GGS_TICK50
constexpr unsigned kScaleBit = 0x0008;
constexpr unsigned kPercentBit = 0x0010;
}

GaugeLayout ComputeGaugeLayout(const GaugeBox& client, int charWidth, int charHeight,
                               unsigned style, bool hasCaption)
{
    GaugeLayout g{};
    const int W = client.right - client.left;
    const int H = client.bottom - client.top;
    const int ch = charHeight;

    g.caption = hasCaption;
    g.ticks = (style & kTickBits) != 0;
    g.scale = (style & kScaleBit) != 0;
    g.percent = (style & kPercentBit) != 0;
    if (!g.ticks && !g.scale && !g.percent)
        g.ticks = g.scale = g.percent = true;

    // The lowest bit set wins, so 0x0001 with 0x0002 gives 10; no tick bit gives 50.
    g.step = (style & 0x0001) ? 10 : (style & 0x0002) ? 25 : 50;
    g.intervals = 100 / g.step;

    // The end numbers are centred on the bar's ends and need this overhang. With charWidth 6 it is
    // 15, kept at W 64 but dropped at W 60.
    g.margin = g.scale ? 5 * charWidth / 2 : 0;
    if (g.margin >= W / 4)
        g.margin = 0;
    g.gap = ch / 4 + 1;

    const int captionHeight = g.caption ? ch : 0;
    const int tickHeight = g.ticks ? ch / 2 : 0;
    const int scaleHeight = g.scale ? ch : 0;

    // Each shown part takes its room from the bar only while the bar keeps
    // some height; otherwise it is drawn below, clipped by the window.
    int b = H - g.gap;
    // With H 40 and ch 12, b starts at 36; caption leaves 16, ticks leave 8, and the scale's 16 is
    // refused.
    auto reserve = [&b](bool shown, int amount) {
        if (shown && b - amount > 0)
            b -= amount;
    };
    reserve(g.caption, captionHeight + 2 * g.gap);
    reserve(g.ticks, tickHeight + g.gap / 2);
    reserve(g.scale, scaleHeight + g.gap);
    g.barHeight = b;

    const int left = client.left + g.margin;
    const int right = client.right - g.margin;

    int barTop = client.top + g.gap;
    if (g.caption) {
        g.captionBox = {left, client.top + g.gap, right, client.top + g.gap + ch};
        barTop = g.captionBox.bottom + g.gap;
    }
    g.bar = {left, barTop, right, barTop + b};
    // Negative when the bar is lower than the text: b 8 and ch 12 start the band 2 above the bar.
    const int percentTop = barTop + (b - ch) / 2;
    g.percentBox = {left, percentTop, right, percentTop + ch};
    g.tickBox = {left, g.bar.bottom, right, g.bar.bottom + tickHeight};
    const int scaleTop = (g.ticks ? g.tickBox.bottom : g.bar.bottom) + g.gap / 2;
    g.scaleBox = {client.left, scaleTop, client.right, scaleTop + ch};
    return g;
}
