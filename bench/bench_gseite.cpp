// Cost of one page change with its repaint: a GSEITE switching between two
// pages of 100 standard controls each, against the platform's tab control
// switching two child dialogs made from the same templates, side by side in
// one run. Each change ends with everything on screen repainted.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>

#include "vomex32.h"
#include "benchsides.h"

namespace {

constexpr int kWidth = 700, kHeight = 420;

INT_PTR CALLBACK PageProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

void Repaint(HWND window) { RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); }

// The platform's way: a tab control and one child dialog per tab, the
// dialog of the chosen tab shown and the other hidden.
struct TabPages {
    HWND tabs = nullptr;
    HWND pages[2] = {};
    int current = 0;

    bool Create(HWND parent, HINSTANCE instance)
    {
        tabs = CreateWindowExA(0, WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, kWidth,
                               kHeight, parent, nullptr, instance, nullptr);
        if (!tabs)
            return false;
        const char* names[2] = {"BENCHA", "BENCHB"};
        char captions[2][8] = {"Erste", "Zweite"};
        RECT area{0, 0, kWidth, kHeight};
        TabCtrl_AdjustRect(tabs, FALSE, &area);
        for (int i = 0; i < 2; ++i) {
            TCITEMA item{};
            item.mask = TCIF_TEXT;
            item.pszText = captions[i];
            SendMessageA(tabs, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
            pages[i] = CreateDialogParamA(instance, names[i], parent, PageProc, 0);
            if (!pages[i])
                return false;
            SetWindowPos(pages[i], HWND_TOP, area.left, area.top, area.right - area.left, area.bottom - area.top,
                         i == 0 ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
        }
        return true;
    }
    void Select(int i)
    {
        TabCtrl_SetCurSel(tabs, i);
        ShowWindow(pages[current], SW_HIDE);
        ShowWindow(pages[i], SW_SHOW);
        current = i;
    }
    void Destroy()
    {
        for (HWND p : pages)
            if (p)
                DestroyWindow(p);
        if (tabs)
            DestroyWindow(tabs);
    }
};

HWND MakeParent(int x)
{
    return CreateWindowExA(0, "STATIC", "bench", WS_POPUP | WS_VISIBLE, x, 0, kWidth, kHeight, nullptr, nullptr,
                           nullptr, nullptr);
}

}  // namespace

int main()
{
    InitVomex();
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_TAB_CLASSES};
    InitCommonControlsEx(&icc);
    HINSTANCE instance = GetModuleHandleA(nullptr);

    HWND ourParent = MakeParent(0);
    HWND switcher = CreateWindowExA(0, VOMEX_CLASS_PAGES, "BENCHA+BENCHB", WS_CHILD | WS_VISIBLE, 0, 0, kWidth,
                                    kHeight, ourParent, reinterpret_cast<HMENU>(1), instance, nullptr);
    HWND theirParent = MakeParent(0);
    TabPages platform;
    if (!switcher || SendMessageA(switcher, GSM_GETPAGECOUNT, 0, 0) != 2 || !platform.Create(theirParent, instance)) {
        std::puts("could not create the page switchers");
        return 1;
    }
    Repaint(ourParent);
    Repaint(theirParent);

    // Short rounds, many of them, the sides taking turns: the median of
    // the rounds' ratios stands up to a busy machine.
    const int n = 8;
    const Medians t = MedianOf(
        15,
        [&] {
            SetWindowPos(ourParent, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
            return PerCall(n, [&](int i) {
                SendMessageA(switcher, GSM_SELECTPAGE, 0, (i + 1) % 2);
                Repaint(ourParent);
            });
        },
        [&] {
            SetWindowPos(theirParent, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
            return PerCall(n, [&](int i) {
                platform.Select((i + 1) % 2);
                Repaint(theirParent);
            });
        });
    PrintSides("page change and repaint (GSEITE, 2 pages of 100 controls):        ",
               "page change and repaint (tab control, 2 dialogs of 100 controls): ", "GSEITE / tab control", t);
    platform.Destroy();
    DestroyWindow(theirParent);
    DestroyWindow(ourParent);
    ExitVomex();
    return 0;
}
