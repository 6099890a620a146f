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

// Each side gets its own popup parent of the same size at the same spot, and each round raises the
// parent about to be timed so that the other does not cover it. A timed call selects the next page
// and then repaints, so painting counts towards the cost. BestOf alternates the two sides and
// keeps the lower time of each. Both sides are given the names BENCHA and BENCHB with the
// program's own instance.
constexpr int kWidth = 700, kHeight = 420;

// TRUE for WM_INITDIALOG lets the dialog manager set the initial focus; zero for the rest leaves
// them to its default handling.
INT_PTR CALLBACK PageProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// There is no RDW_INVALIDATE, so only what the page change left invalid is painted, nested
// children included, before the call returns.
void Repaint(HWND window) { RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); }

// The platform's way: a tab control and one child dialog per tab, the
// dialog of the chosen tab shown and the other hidden.
struct TabPages {
    HWND tabs = nullptr;
    HWND pages[2] = {};
    // Must name the visible page, because Select hides this one.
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
        // FALSE turns the control's outer rectangle into the area left for a page. The control
        // sits at (0, 0) of the parent, so the result also serves as parent coordinates for the
        // dialogs, which are its siblings.
        TabCtrl_AdjustRect(tabs, FALSE, &area);
        for (int i = 0; i < 2; ++i) {
            TCITEMA item{};
            item.mask = TCIF_TEXT;
            item.pszText = captions[i];
            SendMessageA(tabs, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
            pages[i] = CreateDialogParamA(instance, names[i], parent, PageProc, 0);
            if (!pages[i])
                return false;
            // The dialog overlaps its sibling, the tab control, so it has to go on top. Showing
            // page 0 agrees with the initial value of current.
            SetWindowPos(pages[i], HWND_TOP, area.left, area.top, area.right - area.left, area.bottom - area.top,
                         i == 0 ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
        }
        return true;
    }
    void Select(int i)
    {
        // Setting the selection by message sends no TCN_SELCHANGE, so the dialogs are swapped by
        // hand here.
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

// The least a page change of this kind can do: the switcher's own steps
// with no library code between them. Redrawing of the parent switched off,
// one deferred batch hiding the shown controls and showing the hidden ones,
// redrawing on again, the page area invalidated with its children.
struct BarePages {
    HWND parent = nullptr;
    HWND shown[100] = {}, hidden[100] = {};
    int count = 0;

    // The two pages' controls of a switcher in parent; the rest (the
    // switcher and its tabs) stays as it is.
    bool Take(HWND p, HWND switcher)
    {
        parent = p;
        int s = 0, h = 0;
        for (HWND w = GetWindow(p, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
            char name[32] = {};
            GetClassNameA(w, name, sizeof name);
            if (w == switcher || lstrcmpiA(name, VOMEX_CLASS_CHECK) == 0)
                continue;
            if (IsWindowVisible(w) && s < 100)
                shown[s++] = w;
            else if (!IsWindowVisible(w) && h < 100)
                hidden[h++] = w;
        }
        count = s;
        return s == 100 && h == 100;
    }
    void Swap()
    {
        SendMessageA(parent, WM_SETREDRAW, FALSE, 0);
        HDWP batch = BeginDeferWindowPos(2 * count);
        constexpr UINT keep = SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE | SWP_DEFERERASE;
        for (int k = 0; k < count && batch; ++k) {
            batch = DeferWindowPos(batch, shown[k], nullptr, 0, 0, 0, 0, keep | SWP_HIDEWINDOW);
            if (batch)
                batch = DeferWindowPos(batch, hidden[k], nullptr, 0, 0, 0, 0, keep | SWP_SHOWWINDOW);
        }
        if (batch)
            EndDeferWindowPos(batch);
        SendMessageA(parent, WM_SETREDRAW, TRUE, 0);
        RECT area{0, 0, kWidth, kHeight};
        RedrawWindow(parent, &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        for (int k = 0; k < count; ++k) {
            HWND w = shown[k];
            shown[k] = hidden[k];
            hidden[k] = w;
        }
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

    // What the ratio is made of, against the same platform change: the
    // page change's own steps done by hand on a switcher of its own, and
    // the repaint alone. Under Wine each window hidden or shown costs two
    // server requests even in a deferred batch, and switching off the
    // redrawing of a parent with 200 children some 190 more.
    HWND bareParent = MakeParent(0);
    HWND bareSwitcher = CreateWindowExA(0, VOMEX_CLASS_PAGES, "BENCHA+BENCHB", WS_CHILD | WS_VISIBLE, 0, 0, kWidth,
                                        kHeight, bareParent, reinterpret_cast<HMENU>(1), instance, nullptr);
    BarePages bare;
    if (!bareSwitcher || !bare.Take(bareParent, bareSwitcher)) {
        std::puts("could not take the pages' controls");
        return 1;
    }
    Repaint(bareParent);
    const auto platformChange = [&] {
        SetWindowPos(theirParent, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        return PerCall(n, [&](int i) {
            platform.Select((i + 1) % 2);
            Repaint(theirParent);
        });
    };
    const Medians byHand = MedianOf(
        15,
        [&] {
            SetWindowPos(bareParent, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
            return PerCall(n, [&](int) {
                bare.Swap();
                Repaint(bareParent);
            });
        },
        platformChange);
    PrintSides("floor: the same steps by hand, no library code, and repaint:     ",
               "page change and repaint (tab control, 2 dialogs of 100 controls): ", "floor by hand / tab control",
               byHand);
    const Medians repaintOnly = MedianOf(
        15,
        [&] {
            SetWindowPos(ourParent, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
            return PerCall(n, [&](int) {
                RECT area{0, 0, kWidth, kHeight};
                RedrawWindow(ourParent, &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
                Repaint(ourParent);
            });
        },
        platformChange);
    PrintSides("floor: the repaint alone, no page change (GSEITE):               ",
               "page change and repaint (tab control, 2 dialogs of 100 controls): ", "repaint alone / tab control",
               repaintOnly);
    DestroyWindow(bareParent);
    platform.Destroy();
    DestroyWindow(theirParent);
    DestroyWindow(ourParent);
    ExitVomex();
    return 0;
}
