// Cost of a mouse click on a member of a group of 200 radio buttons (the
// press takes the focus, the release checks the member and unchecks the one
// checked before): VOCHECK BS_AUTORADIOBUTTON against the platform's
// BS_AUTORADIOBUTTON, each group in its own parent, side by side in one run.
#include <windows.h>

#include "vomex32.h"
#include "benchsides.h"

namespace {

constexpr int kGroup = 200;

// The group's first member starts it; every member is visible.
bool MakeGroup(HWND parent, const char* className, HWND (&members)[kGroup])
{
    for (int i = 0; i < kGroup; ++i) {
        const DWORD style = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP | WS_TABSTOP : 0);
        members[i] = CreateWindowExA(0, className, "R", style, 4 + (i % 20) * 24, 4 + (i / 20) * 20, 22, 18, parent,
                                     reinterpret_cast<HMENU>(static_cast<UINT_PTR>(100 + i)), nullptr, nullptr);
        if (!members[i])
            return false;
    }
    return true;
}

// A click in the middle of a member, as its window procedure gets it; the
// member and the one it unchecked are painted.
void Click(HWND member, HWND before)
{
    const LPARAM middle = MAKELPARAM(8, 8);
    SendMessageA(member, WM_LBUTTONDOWN, MK_LBUTTON, middle);
    SendMessageA(member, WM_LBUTTONUP, 0, middle);
    UpdateWindow(before);
    UpdateWindow(member);
}

}  // namespace

int main()
{
    // Calling the library is also what keeps vomex32.dll among the imports.
    InitVomex();
    HWND oursParent = BenchParent(500, 220);
    HWND platformParent = BenchParent(500, 220);
    SetWindowPos(platformParent, nullptr, 0, 240, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    HWND ours[kGroup], platform[kGroup];
    if (!AllCreated({oursParent, platformParent}, "could not create the parents") ||
        !MakeGroup(oursParent, VOMEX_CLASS_CHECK, ours) || !MakeGroup(platformParent, "BUTTON", platform)) {
        std::puts("could not create the radio buttons");
        return 1;
    }
    UpdateWindow(oursParent);
    UpdateWindow(platformParent);

    // Members far apart in the group, so that every click moves the check;
    // short rounds, many of them, the sides taking turns: the median stands
    // up to a busy machine.
    const int n = 40;
    const auto member = [](int i) { return (i * 37) % kGroup; };
    const auto previous = [&](int i) { return member(i + kGroup - 1); };
    const Medians t =
        MedianOf(15, [&] { return PerCall(n, [&](int i) { Click(ours[member(i)], ours[previous(i)]); }); },
                 [&] { return PerCall(n, [&](int i) { Click(platform[member(i)], platform[previous(i)]); }); });
    PrintSides(Label("click in a group of %d radio buttons (VOCHECK):  ", kGroup),
               Label("click in a group of %d radio buttons (Button):   ", kGroup), "VOCHECK / Button radio group",
               t);
    DestroyWindow(oursParent);
    DestroyWindow(platformParent);
    ExitVomex();
    return 0;
}
