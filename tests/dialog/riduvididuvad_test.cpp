// The dialog class RIDUVIDIDUVAD in real dialogs: its background and brush,
// the colours it gives buttons and static texts, its frame on an active, an
// inactive, a maximized and a minimized dialog, the icon, its window words,
// and what of all this the application's dialog procedure gets to see.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/arch.h"
#include "support/colours.h"
#include "support/dcstate.h"
#include "support/dialog.h"
#include "support/fixtures.h"
#include "support/memorydc.h"
#include "support/msglog.h"
#include "support/testbed.h"

namespace {

using testbed::kBlack;
using testbed::kGray;
using testbed::kLight;
using testbed::kWhite;
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kNavy = RGB(0, 0, 128);  // the classic active caption

constexpr WORD kStaticId = 10, kButtonId = 11;

// The whole window as painted, frame included, through the window's own DC.
class WindowPixels {
public:
    // GetWindowDC gives a DC whose origin is the window's corner, so the copy takes in caption and
    // frame, which a client DC would cut off. The pixels go through a 32-bit bitmap that At() can
    // index row by row. If the bitmap can't be made, bits stays null, pixels_ stays empty and At()
    // answers CLR_INVALID for any point.
    explicit WindowPixels(HWND w)
    {
        RECT r;
        GetWindowRect(w, &r);
        width_ = r.right - r.left;
        height_ = r.bottom - r.top;
        HDC dc = GetWindowDC(w);
        HDC mem = CreateCompatibleDC(dc);
        BITMAPINFO bi = testbed::TopDown32(width_, height_);
        void* bits = nullptr;
        HBITMAP dib = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ old = SelectObject(mem, dib);
        BitBlt(mem, 0, 0, width_, height_, dc, 0, 0, SRCCOPY);
        // GDI may still hold the BitBlt in its batch. Reading the bitmap's memory before the flush
        // could find old contents.
        GdiFlush();
        // The pixels are copied out here because bits belongs to the bitmap and is gone after
        // DeleteObject below.
        if (bits)
            pixels_.assign(static_cast<const DWORD*>(bits), static_cast<const DWORD*>(bits) + width_ * height_);
        // The old bitmap goes back first, since a bitmap can't be deleted while it is selected
        // into a DC.
        SelectObject(mem, old);
        DeleteObject(dib);
        DeleteDC(mem);
        ReleaseDC(w, dc);
    }
    // Takes window coordinates, with 0,0 at the outer corner of the frame. A point outside gives
    // CLR_INVALID, which equals no real colour, so a wrong coordinate fails an EXPECT_EQ instead
    // of reading past the vector.
    COLORREF At(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty())
            return CLR_INVALID;
        const DWORD p = pixels_[static_cast<size_t>(y) * width_ + x];
        // The bitmap holds 0x00RRGGBB and a COLORREF is 0x00BBGGRR, so red and blue change places:
        // navy is read as 0x00000080 and returned as 0x00800000.
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_ = 0, height_ = 0;
    std::vector<DWORD> pixels_;
};

// The extra style bits are added to the base style, which is how a test asks for a status bar.
// Both controls end by x 90 and y 44 of the 200 by 100 template, which leaves the lower right free
// for Ground().
testbed::DialogTemplate Template(DWORD extraStyle = 0)
{
    testbed::DialogTemplate t("Rahmen", 200, 100,
                              testbed::DialogTemplate::kStyle | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | extraStyle,
                              VOMEX_CLASS_DIALOG);
    t.Add("STATIC", "Beschriftung", kStaticId, 10, 10, 80, 10, 0);
    t.Add("BUTTON", "Normal", kButtonId, 10, 30, 60, 14, BS_PUSHBUTTON | WS_TABSTOP);
    return t;
}

// What the application's dialog procedure receives, in order.
struct AppLog {
    // Filled in order of arrival from the creation of the dialog on, so tests clear it just before
    // the messages they want to judge.
    std::vector<testbed::Notification> seen;
    // The lambda holds this, so the log has to outlive the dialog; tests declare it first and it
    // is then destroyed last. The answer 0 means not handled, so the dialog manager carries on
    // with its default processing and the log doesn't alter the behaviour under test.
    testbed::Dialog::Handler Handler()
    {
        return [this](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> INT_PTR {
            seen.push_back({message, wParam, lParam});
            return 0;
        };
    }
    std::vector<UINT> Messages() const
    {
        std::vector<UINT> out;
        for (const auto& n : seen)
            out.push_back(n.message);
        return out;
    }
    bool Saw(UINT message) const
    {
        for (const auto& n : seen)
            if (n.message == message)
                return true;
        return false;
    }
};

class DialogClass : public ::testing::Test {
protected:
    // A client point away from the controls.
    COLORREF Ground(HWND dialog)
    {
        RECT r;
        GetClientRect(dialog, &r);
        // The client rectangle starts at 0,0, so right and bottom are its size and the sample lies
        // five pixels in from the lower right corner.
        return testbed::Capture(dialog).At(r.right - 5, r.bottom - 5);
    }
};

// The order matters at both ends: the update region is looked at before Pump(), which would paint
// and empty it, and the brush is taken off the dialog before it is deleted, so that no later erase
// fills with a dead handle.
TEST_F(DialogClass, LightGrayGroundAndBrushChangesRepaintAtOnce)
{
    testbed::Dialog d(Template());
    ASSERT_NE(d.hwnd(), nullptr);
    char name[32] = {};
    GetClassNameA(d.hwnd(), name, sizeof name);
    EXPECT_STREQ(name, VOMEX_CLASS_DIALOG);
    EXPECT_EQ(Ground(d.hwnd()), kLight);
    // The default ground is not reported as a brush: 0 means none was set, although the dialog
    // shows light gray.
    EXPECT_EQ(SendMessageA(d.hwnd(), BDM_GETBRUSH, 0, 0), 0);

    HBRUSH blue = CreateSolidBrush(kBlue);
    SendMessageA(d.hwnd(), BDM_SETBRUSH, reinterpret_cast<WPARAM>(blue), 0);
    RECT update;
    EXPECT_TRUE(GetUpdateRect(d.hwnd(), &update, FALSE));
    d.Pump();
    EXPECT_EQ(Ground(d.hwnd()), kBlue);
    EXPECT_EQ(SendMessageA(d.hwnd(), BDM_GETBRUSH, 0, 0), reinterpret_cast<LRESULT>(blue));
    // Standard statics and buttons keep a light-gray ground on it.
    const testbed::Capture label(d.Item(kStaticId));
    EXPECT_EQ(label.At(label.width() - 2, label.height() - 2), kLight);

    SendMessageA(d.hwnd(), BDM_SETBRUSH, 0, 0);
    d.Pump();
    EXPECT_EQ(Ground(d.hwnd()), kLight);
    DeleteObject(blue);
}

TEST_F(DialogClass, EraseFillsTheClientAreaAndAnswersOne)
{
    testbed::Dialog d(Template());
    RECT client;
    GetClientRect(d.hwnd(), &client);
    HBRUSH blue = CreateSolidBrush(kBlue);
    SendMessageA(d.hwnd(), BDM_SETBRUSH, reinterpret_cast<WPARAM>(blue), 0);
    // The canvas is four pixels larger than the client area both ways, so a fill that runs too far
    // has room to show. The pixel at client.right, client.bottom is the first one outside and has
    // to stay black.
    testbed::MemoryDc c(client.right + 4, client.bottom + 4, kBlack);
    EXPECT_EQ(SendMessageA(d.hwnd(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(c.dc()), 0), 1);
    EXPECT_EQ(c.At(0, 0), kBlue);
    EXPECT_EQ(c.At(client.right - 1, client.bottom - 1), kBlue);
    EXPECT_EQ(c.At(client.right, client.bottom), kBlack);
    // The class has to select or set whatever it needs for the fill and put it back, because the
    // DC belongs to the sender of the message.
    EXPECT_DC_UNCHANGED([&](HDC dc) { SendMessageA(d.hwnd(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0); });
    SendMessageA(d.hwnd(), BDM_SETBRUSH, 0, 0);
    DeleteObject(blue);
}

TEST_F(DialogClass, ButtonsAndStaticsGetLightGray)
{
    testbed::Dialog d(Template());
    testbed::MemoryDc c(4, 4, kBlack);
    SetBkColor(c.dc(), kBlue);
    for (UINT message : {WM_CTLCOLORBTN, WM_CTLCOLORSTATIC}) {
        // Set again in each round. Otherwise the light gray left by the first message would pass
        // the check for the second one even if that one set nothing.
        SetBkColor(c.dc(), kBlue);
        // The answer is a stock brush, which nobody has to delete. Both messages carry the
        // button's handle, so the colour is tied to the message and not to the kind of control.
        EXPECT_EQ(SendMessageA(d.hwnd(), message, reinterpret_cast<WPARAM>(c.dc()),
                               reinterpret_cast<LPARAM>(d.Item(kButtonId))),
                  reinterpret_cast<LRESULT>(GetStockObject(LTGRAY_BRUSH)));
        EXPECT_EQ(GetBkColor(c.dc()), kLight);
    }
}

TEST_F(DialogClass, WindowWordsRoundTrip)
{
    testbed::Dialog d(Template());
    HWND w = d.hwnd();
    // The dialog manager owns the first DLGWINDOWEXTRA bytes. Behind them lie three pointer-sized
    // words, for data, icon and brush: 3 * 4 = 12 bytes or 3 * 8 = 24.
    EXPECT_EQ(GetClassLongA(w, GCL_CBWNDEXTRA), DLGWINDOWEXTRA + ByArch(12, 24));
    EXPECT_EQ(SendMessageA(w, BDM_GETDATA, 0, 0), 0);
    EXPECT_EQ(SendMessageA(w, BDM_GETICON, 0, 0), 0);
    // The value is pointer-sized: in the 64-bit DLL the high half is kept too.
    const auto wide = static_cast<LONG_PTR>(0x7A5B3C1D12345678ULL & static_cast<ULONG_PTR>(-1));
    // With 32-bit pointers the mask cuts the last value down to 0x12345678 again; with 64-bit ones
    // it stays 0x7A5B3C1D12345678 and a store through a 32-bit call would lose the upper half. -1
    // checks that the sign survives, and 0 that a value can be cleared.
    for (LONG_PTR value : {LONG_PTR(0x12345678), LONG_PTR(-1), LONG_PTR(0), wide}) {
        SendMessageA(w, BDM_SETDATA, 99, value);  // wParam is ignored
        EXPECT_EQ(SendMessageA(w, BDM_GETDATA, 0, 0), value);
        EXPECT_EQ(GetWindowLongPtrA(w, BDWLP_DATA), value);
    }
    HICON icon = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_HAND));
    // Pending painting is done first. An update region left over from creation would otherwise
    // look like a repaint caused by BDM_SETICON.
    d.Pump();
    SendMessageA(w, BDM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    RECT update;
    EXPECT_FALSE(GetUpdateRect(w, &update, FALSE));  // no repaint
    EXPECT_EQ(SendMessageA(w, BDM_GETICON, 0, 0), reinterpret_cast<LRESULT>(icon));
    EXPECT_EQ(GetWindowLongPtrA(w, BDWLP_ICON), reinterpret_cast<LONG_PTR>(icon));
    HBRUSH brush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    SendMessageA(w, BDM_SETBRUSH, reinterpret_cast<WPARAM>(brush), 0);
    EXPECT_EQ(GetWindowLongPtrA(w, BDWLP_BRUSH), reinterpret_cast<LONG_PTR>(brush));
    // The dialog manager's own words are still its own.
    EXPECT_EQ(SendMessageA(w, DM_GETDEFID, 0, 0) >> 16, DC_HASDEFID);
}

// The frame of a normal dialog as the class paints it over the dialog
// manager's, in window coordinates; b is the frame's thickness.
void ExpectOwnFrame(const WindowPixels& p, int b, int captionBottom)
{
    // The samples are the ends, a point near the start and the middle of each line. They begin or
    // stop short where another line owns the corner: the right line is black from y 2 on, as y 0
    // shows the band and y 1 the end of the inner top line.
    const int W = p.width(), H = p.height();
    for (int x : {0, 5, W / 2, W - 2})
        EXPECT_EQ(p.At(x, 0), kGray) << "top line at " << x;
    for (int y : {0, 5, H / 2, H - 2})
        EXPECT_EQ(p.At(0, y), kGray) << "left line at " << y;
    for (int y : {2, 5, H / 2, H - 1})
        EXPECT_EQ(p.At(W - 1, y), kBlack) << "right line at " << y;
    EXPECT_EQ(p.At(W - 1, 1), kWhite);  // the inner top line ends on it
    for (int x : {0, 5, W / 2, W - 1})
        EXPECT_EQ(p.At(x, H - 1), kBlack) << "bottom line at " << x;
    for (int x : {1, 5, W / 2, W - 3})
        EXPECT_EQ(p.At(x, 1), kWhite) << "inner top line at " << x;
    for (int y : {1, 5, H / 2, H - 3})
        EXPECT_EQ(p.At(1, y), kWhite) << "inner left line at " << y;
    EXPECT_EQ(p.At(W - 2, H / 2), kGray);
    EXPECT_EQ(p.At(W / 2, H - 2), kGray);
    EXPECT_EQ(p.At(W - 1, 0), kLight);  // the band, untouched by the lines
    // Two pixels on each side belong to the lines, the rest of the frame is the plain band. With b
    // = 3 the loop runs once and looks at x 2, x W - 3 and y H - 3.
    for (int i = 2; i < b; ++i) {
        EXPECT_EQ(p.At(i, H / 2), kLight) << "left band";
        EXPECT_EQ(p.At(W - 1 - i, H / 2), kLight) << "right band";
        EXPECT_EQ(p.At(W / 2, H - 1 - i), kLight) << "bottom band";
    }
    // The caption band: shadow above and left, light below and right.
    EXPECT_EQ(p.At(W / 2, b), kGray);
    // Halfway down the caption. The light line on the right lies at W - b, already the innermost
    // column of the frame; at half the window's height the same column is plain band.
    EXPECT_EQ(p.At(b, (b + captionBottom) / 2), kGray);
    EXPECT_EQ(p.At(W / 2, captionBottom), kWhite);
    EXPECT_EQ(p.At(W - b, (b + captionBottom) / 2), kWhite);
    EXPECT_EQ(p.At(b, captionBottom), kWhite);
}

// Measures the frame from the real window, so the expectations follow the system's metrics instead
// of fixed numbers.
class DialogFrame : public DialogClass {
protected:
    void SetUp() override
    {
        dialog = std::make_unique<testbed::Dialog>(Template());
        w = dialog->hwnd();
        RECT wr, cr;
        GetWindowRect(w, &wr);
        GetClientRect(w, &cr);
        // The left and right frames are equally thick, so half the difference between window and
        // client width is one of them: 310 and 304 give 3.
        b = ((wr.right - wr.left) - cr.right) / 2;
        // The last row above the client area. With a window 150 high, a client area of 120 and b =
        // 3, the top part is 27 rows, 0 to 26, and the result is 26.
        captionBottom = (wr.bottom - wr.top) - cr.bottom - b - 1;
        // ExpectOwnFrame needs two pixels for the lines and at least one for the band. A fatal
        // failure in SetUp keeps the test body from running.
        ASSERT_GE(b, 3);
    }
    std::unique_ptr<testbed::Dialog> dialog;
    HWND w = nullptr;
    int b = 0, captionBottom = 0;
};

TEST_F(DialogFrame, ActiveAndInactive)
{
    SetForegroundWindow(w);
    dialog->Pump();
    ASSERT_EQ(GetActiveWindow(), w);
    // Sent once more directly, so that the frame is painted through this message just before the
    // pixels are taken.
    SendMessageA(w, WM_NCACTIVATE, TRUE, 0);
    {
        const WindowPixels p(w);
        ExpectOwnFrame(p, b, captionBottom);
        // Four right of and three below the caption's corner, clear of the gray edge lines at x b
        // and y b.
        EXPECT_EQ(p.At(b + 4, b + 3), kNavy);  // the caption the dialog manager drew stays
    }
    // Lives to the end of the test, so the dialog is still inactive when its pixels are read.
    testbed::Parent other(100, 100);
    SetForegroundWindow(other.hwnd());
    dialog->Pump();
    ASSERT_NE(GetActiveWindow(), w);
    {
        const WindowPixels p(w);
        ExpectOwnFrame(p, b, captionBottom);
        EXPECT_NE(p.At(b + 4, b + 3), kNavy);
    }
}

TEST_F(DialogFrame, MaximizedAndMinimizedKeepTheDialogManagersFrame)
{
    ShowWindow(w, SW_MAXIMIZE);
    dialog->Pump();
    ASSERT_TRUE(IsZoomed(w));
    // A wParam of 1 stands for the whole frame, so the class gets a full chance to draw its lines
    // in this state. The two points read below are ones where ExpectOwnFrame finds gray on a
    // normal dialog.
    SendMessageA(w, WM_NCPAINT, 1, 0);
    {
        const WindowPixels p(w);
        EXPECT_NE(p.At(5, 0), kGray);
        EXPECT_NE(p.At(0, p.height() / 2), kGray);
    }
    // Back to normal before minimizing. A window minimized from the maximized state would return
    // to maximized, and the last check needs the normal frame.
    ShowWindow(w, SW_RESTORE);
    ShowWindow(w, SW_MINIMIZE);
    dialog->Pump();
    ASSERT_TRUE(IsIconic(w));
    SendMessageA(w, WM_NCPAINT, 1, 0);
    SendMessageA(w, WM_NCACTIVATE, FALSE, 0);
    {
        const WindowPixels p(w);
        EXPECT_NE(p.At(5, 0), kGray);
        EXPECT_NE(p.At(0, p.height() / 2), kGray);
    }
    // Nor is the client background painted.
    testbed::MemoryDc c(8, 8, kBlack);
    // The answer is still 1, which tells the system that erasing is settled, though the canvas
    // stays black.
    EXPECT_EQ(SendMessageA(w, WM_ERASEBKGND, reinterpret_cast<WPARAM>(c.dc()), 0), 1);
    EXPECT_EQ(c.At(0, 0), kBlack);
    ShowWindow(w, SW_RESTORE);
    dialog->Pump();
    ExpectOwnFrame(WindowPixels(w), b, captionBottom);
}

TEST_F(DialogClass, MinimizedWithAnIconPaintsItself)
{
    AppLog app;
    testbed::Dialog d(Template(), app.Handler());
    ShowWindow(d.hwnd(), SW_MINIMIZE);
    d.Pump();
    ASSERT_TRUE(IsIconic(d.hwnd()));
    // Without an icon the dialog manager, and so the application, paints.
    app.seen.clear();
    // Sent directly, so the message reaches the window procedure whether or not anything is
    // invalid.
    SendMessageA(d.hwnd(), WM_PAINT, 0, 0);
    EXPECT_TRUE(app.Saw(WM_PAINT));
    HICON icon = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_HAND));
    SendMessageA(d.hwnd(), BDM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    app.seen.clear();
    // The application's log stays empty for this message, which shows that the class painted by
    // itself and did not hand it on.
    EXPECT_EQ(SendMessageA(d.hwnd(), WM_PAINT, 0, 0), 0);
    EXPECT_FALSE(app.Saw(WM_PAINT));
    // Restored, the icon changes nothing.
    ShowWindow(d.hwnd(), SW_RESTORE);
    d.Pump();
    // Restoring and pumping may already have brought a WM_PAINT; without clearing, that one would
    // satisfy the check.
    app.seen.clear();
    SendMessageA(d.hwnd(), WM_PAINT, 0, 0);
    EXPECT_TRUE(app.Saw(WM_PAINT));
}

TEST_F(DialogClass, ApplicationProcedureReceivesWhatTheClassPassesOn)
{
    AppLog app;
    testbed::Dialog d(Template(), app.Handler());
    HWND w = d.hwnd();
    // The number is given out at run time, but it is the same for the same string, so this is the
    // value the library uses too.
    const UINT focus = RegisterWindowMessageA(BWMSTR_FOCUSNOTIFY);
    const UINT watched[] = {WM_ERASEBKGND, WM_CTLCOLORBTN, WM_CTLCOLORSTATIC, BDM_SETBRUSH, BDM_GETBRUSH,
                            BDM_SETICON, BDM_GETICON, BDM_SETDATA, BDM_GETDATA, WM_COMMAND};
    testbed::MessageLog log;
    // This log sees what arrives at the window, and app.seen what is handed on to the dialog
    // procedure. Comparing both tells which messages the class keeps to itself.
    log.Watch(w, "dialog");
    log.Only({WM_ERASEBKGND, WM_CTLCOLORBTN, WM_CTLCOLORSTATIC, BDM_SETBRUSH, BDM_GETBRUSH, BDM_SETICON,
              BDM_GETICON, BDM_SETDATA, BDM_GETDATA, WM_COMMAND, focus});
    app.seen.clear();

    testbed::MemoryDc c(4, 4, kBlack);
    const WPARAM dc = reinterpret_cast<WPARAM>(c.dc());
    const LPARAM button = reinterpret_cast<LPARAM>(d.Item(kButtonId));
    HICON icon = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_HAND));
    HBRUSH brush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    SendMessageA(w, WM_ERASEBKGND, dc, 0);
    SendMessageA(w, WM_CTLCOLORBTN, dc, button);
    SendMessageA(w, WM_CTLCOLORSTATIC, dc, button);
    SendMessageA(w, BDM_SETBRUSH, reinterpret_cast<WPARAM>(brush), 0);
    SendMessageA(w, BDM_GETBRUSH, 0, 0);
    SendMessageA(w, BDM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    SendMessageA(w, BDM_GETICON, 0, 0);
    SendMessageA(w, BDM_SETDATA, 0, 4711);
    SendMessageA(w, BDM_GETDATA, 0, 0);
    SendMessageA(w, focus, 33, 0x00070000);
    SendMessageA(w, WM_COMMAND, MAKEWPARAM(kButtonId, BN_CLICKED), button);

    // The window received each of them once, and nothing else of these.
    using testbed::Expected;
    // No messages are pumped in between, so an additional entry would have to be sent by the class
    // itself. BDM_SETBRUSH, for example, must not bring a WM_ERASEBKGND before it returns.
    EXPECT_TRUE(log.Matches({{w, WM_ERASEBKGND, dc, 0},
                             {w, WM_CTLCOLORBTN, dc, button},
                             {w, WM_CTLCOLORSTATIC, dc, button},
                             {w, BDM_SETBRUSH, reinterpret_cast<WPARAM>(brush), 0},
                             {w, BDM_GETBRUSH, 0, 0},
                             {w, BDM_SETICON, reinterpret_cast<WPARAM>(icon), 0},
                             {w, BDM_GETICON, 0, 0},
                             {w, BDM_SETDATA, 0, 4711},
                             {w, BDM_GETDATA, 0, 0},
                             {w, focus, 33, 0x00070000},
                             {w, WM_COMMAND, MAKEWPARAM(kButtonId, BN_CLICKED), button}}));
    // The application saw the three settings, the notification and the
    // command, with their parameters, and none of the others.
    std::vector<testbed::Notification> relevant;
    for (const auto& n : app.seen)
        for (UINT m : watched)
            if (n.message == m || n.message == focus) {
                relevant.push_back(n);
                // The registered message is compared inside the inner loop and would match for
                // each of the ten watched values; the break enters it once.
                break;
            }
    // Eleven messages were sent. The erase, the two colour questions and the three BDM_GET
    // messages are held back, which leaves five. The check is fatal because the lines below index
    // the vector.
    ASSERT_EQ(relevant.size(), 5u);
    EXPECT_EQ(relevant[0].message, static_cast<UINT>(BDM_SETBRUSH));
    EXPECT_EQ(relevant[0].wParam, reinterpret_cast<WPARAM>(brush));
    EXPECT_EQ(relevant[1].message, static_cast<UINT>(BDM_SETICON));
    EXPECT_EQ(relevant[2].message, static_cast<UINT>(BDM_SETDATA));
    EXPECT_EQ(relevant[2].lParam, 4711);
    EXPECT_EQ(relevant[3].message, focus);
    EXPECT_EQ(relevant[3].wParam, 33u);
    EXPECT_EQ(relevant[4].message, static_cast<UINT>(WM_COMMAND));
    SendMessageA(w, BDM_SETBRUSH, 0, 0);
}

TEST_F(DialogClass, WithoutTheStyleBitNoStatusBarAndNoClock)
{
    testbed::Dialog d(Template());
    EXPECT_EQ(GetDlgItem(d.hwnd(), IDC_STSB), nullptr);
    // KillTimer fails when the window has no timer of that id, so this proves that no clock runs
    // without waiting for a tick.
    EXPECT_FALSE(KillTimer(d.hwnd(), IDT_STSB_CLOCK));
    // A command is not taken as a help request either.
    SendMessageA(d.hwnd(), WM_COMMAND, MAKEWPARAM(kButtonId, BN_CLICKED), 0);
    EXPECT_EQ(GetDlgItem(d.hwnd(), IDC_STSB), nullptr);
}

TEST_F(DialogClass, ManyDialogsLeakNoGdiObjects)
{
    // One brush serves all rounds and is still set when each dialog goes, so the dialog merely
    // borrows it. It is deleted after the count.
    HBRUSH blue = CreateSolidBrush(kBlue);
    auto cycle = [&] {
        testbed::Dialog d(Template(BDS_STATUSBAR));
        SendMessageA(d.hwnd(), BDM_SETBRUSH, reinterpret_cast<WPARAM>(blue), 0);
        SendMessageA(d.hwnd(), WM_NCACTIVATE, FALSE, 0);
        // The tick is sent by hand, so the clock's code runs in each round without waiting for the
        // timer.
        SendMessageA(d.hwnd(), WM_TIMER, IDT_STSB_CLOCK, 0);
        SendMessageA(d.hwnd(), WM_MENUSELECT, MAKEWPARAM(1, MF_GRAYED), 0);
        UpdateWindow(d.hwnd());
        d.Pump();
    };
    cycle();  // the first round loads what the system keeps
    const testbed::GdiObjectCount objects;
    // Over 25 rounds even a single object lost per dialog adds up to 25.
    for (int i = 0; i < 25; ++i)
        cycle();
    EXPECT_EQ(objects.Added(), 0);
    DeleteObject(blue);
}

}  // namespace
