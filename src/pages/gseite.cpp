// GSEITE: shows one of up to ten pages in the same place of a dialog. Each
// page is a set of hidden sibling controls built from a dialog template;
// a row of VOCHECK tabs selects them. With GSS_HOOKPARENT the switcher also
// takes over its parent's window procedure for per-page procedures. This
// file holds the window procedure and its small handlers; switching, the
// page list, the layout and the parent hook have units of their own.
#include "pages/gseite.h"

#include "core/accessible.h"
#include "core/dcscope.h"
#include "core/helpers.h"
#include "core/library.h"
#include "core/paintmessage.h"

namespace {

LONG Style(HWND window) { return GetWindowLongA(window, GWL_STYLE); }

// What an accessibility client reads: the list of the page tabs, named by
// its label. The tabs are its siblings and speak for themselves.
constexpr AccessibleKind kAccessible{ROLE_SYSTEM_PAGETABLIST, nullptr, kLabelled | kNeverFocused, nullptr,
                                     nullptr, nullptr, nullptr};

// ---------------------------------------------------------------- handlers

// The window procedure has made the block and locked it; without it the
// switcher stays an empty window that answers -1.
void OnCreate(HWND window, SwitchLock& s, const CREATESTRUCTA* cs)
{
    if (!s)
        return;
    HWND parent = GetParent(window);
    auto module = parent ? reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(parent, GWLP_HINSTANCE)) : nullptr;
    if (!module)
        module = ProcessModule();
    s->destroyFlag = NullQuery(window);
    s->font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    s->currentPage = -1;

    if (cs->style & GSS_APPTABBITMAP)
        s->tabBitmap = LoadControlBitmap(window, MAKEINTRESOURCEA(IDB_APPTABSET));
    if (!s->tabBitmap)
        s->tabBitmap = LoadBitmapA(LibraryInstance, MAKEINTRESOURCEA(IDB_TABSET));
    BITMAP bm{};
    if (s->tabBitmap && GetObjectA(s->tabBitmap, sizeof bm, &bm))
        s->tabHeight = (bm.bmHeight - 3) * TabFactor(s->tabBitmap);

    if (cs->style & GSS_HOOKPARENT)
        HookParent(window, parent);
    s->pageArea = RECT{cs->x, cs->y, cs->x + cs->cx, cs->y + cs->cy};
    // The parent may destroy the switcher inside GSN_PAGEADDED.
    SendMessageA(window, GSM_ADDPAGES, reinterpret_cast<WPARAM>(module), reinterpret_cast<LPARAM>(cs->lpszName));
    if (!s.Alive())
        return;
    SelectPage(window, *s, 0);
    if (s->pageCount > 0)
        SendMessageA(s->tabs[0], BM_SETCHECK, 1, 0);
}

// The block goes with the last message that holds it.
LRESULT OnDestroy(HWND window, SwitchLock& s)
{
    if (!s)
        return 0;
    ReleasePages(window, s);
    if (!s.Alive())
        return 0;
    UnhookParent(window, GetParent(window));
    if (s->tabBitmap)
        DeleteObject(s->tabBitmap);
    s->tabBitmap = nullptr;
    s.Disown();
    return DefWindowProcA(window, WM_DESTROY, 0, 0);
}

void OnSetFont(SwitchData& s, WPARAM font, LPARAM redraw)
{
    if (font)
        s.font = reinterpret_cast<HFONT>(font);
    if (!s.font)
        return;
    for (int i = 0; i < s.pageCount; ++i) {
        RecordLock<PageRecord> r(s.pageRecords[i]);
        for (LONG k = 0; r && k < r->windowCount; ++k)
            if (HWND w = PageWindows(r.get())[k])
                SendMessageA(w, WM_SETFONT, reinterpret_cast<WPARAM>(s.font), redraw);
    }
}

LRESULT OnSetPageProc(SwitchData& s, const PageProcInfo* info)
{
    if (!info || info->page == 0)
        return 0;
    const int i = PageIndex(s, info->page);
    if (i >= 0) {
        s.pageProcs[i] = info->proc;
        s.procData[i] = info->data;
    }
    return 0;
}

LRESULT OnGetCurPage(const SwitchData& s, WPARAM size, LPARAM buffer)
{
    // The name is optional: without a buffer only the index is returned. With no page shown the
    // buffer stays untouched and the result is -1.
    if (size && buffer && s.currentPage >= 0)
        lstrcpynA(reinterpret_cast<char*>(buffer), s.pageNames[s.currentPage], static_cast<int>(size));
    return s.currentPage;
}

void OnTabClicked(HWND window, SwitchData& s, HWND tab)
{
    for (int i = 0; i < s.pageCount; ++i) {
        if (tab && s.tabs[i] == tab) {
            SelectPage(window, s, i);
            return;
        }
    }
}

// The tabs and the current page's controls lie below the switcher in the
// Z order and inside it; painting the switcher alone must not cover them.
void ExcludePageWindows(HWND window, const SwitchData& s, DcScope& scope)
{
    auto exclude = [window, &scope](HWND w) {
        RECT r;
        if (!w || !IsWindowVisible(w) || !GetWindowRect(w, &r))
            return;
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
        scope.ExcludeClip(r);
    };
    for (int i = 0; i < s.pageCount; ++i)
        exclude(s.tabs[i]);
    if (s.currentPage < 0 || s.currentPage >= s.pageCount)
        return;
    HLOCAL current = s.pageRecords[s.currentPage];
    RecordLock<const PageRecord> r(current);
    for (LONG k = 0; r && k < r->windowCount; ++k)
        exclude(PageWindows(r.get())[k]);
}

LRESULT OnEraseBackground(HWND window, const SwitchData* s, HDC dc)
{
    if (!(Style(window) & GSS_TRANSPARENT)) {
        RECT client;
        GetClientRect(window, &client);
        DcScope scope(dc);
        if (s)
            ExcludePageWindows(window, *s, scope);
        FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    }
    return DefWindowProcA(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
}

LRESULT Dispatch(HWND window, SwitchLock& s, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        OnCreate(window, s, reinterpret_cast<const CREATESTRUCTA*>(lParam));
        break;
    case WM_DESTROY:
        return OnDestroy(window, s);
    case WM_ERASEBKGND:
        return OnEraseBackground(window, s.get(), reinterpret_cast<HDC>(wParam));
    case WM_PAINT:
    case WM_PRINTCLIENT:
        // A copy has no windows over it to spare.
        return PaintMessage(window, message, wParam, [window, &s](HDC dc, PaintTarget target) {
            if (!s)
                return;
            DcScope scope(dc);
            if (target == PaintTarget::Screen)
                ExcludePageWindows(window, *s, scope);
            PaintPageSwitcher(*s, dc);
        });
    case WM_MOVE:
        if (s)
            OffsetRect(&s->pageArea, static_cast<short>(LOWORD(lParam)) - s->pageArea.left,
                       static_cast<short>(HIWORD(lParam)) - s->pageArea.top);
        break;
    case WM_SIZE:
        if (s)
            LayoutPages(window, *s, lParam);
        break;
    case WM_SETFONT:
        if (s)
            OnSetFont(*s, wParam, lParam);
        break;
    case GSM_ADDPAGES:
        return s ? AddPages(window, s, reinterpret_cast<HINSTANCE>(wParam), reinterpret_cast<LPCSTR>(lParam)) : 0;
    case GSM_SELECTPAGE:
        if (s)
            SelectPage(window, *s, lParam);
        break;
    case GSM_GETCURPAGE:
        return s ? OnGetCurPage(*s, wParam, lParam) : -1;
    case GSM_REMOVEPAGE:
        if (s)
            RemovePage(window, s, lParam);
        break;
    case GSM_GETPAGECOUNT:
        return s ? s->pageCount : -1;
    case GSM_TABCLICKED:
        if (s)
            OnTabClicked(window, *s, reinterpret_cast<HWND>(wParam));
        break;
    case GSM_SETPAGEPROC:
        return s ? OnSetPageProc(*s, reinterpret_cast<const PageProcInfo*>(lParam)) : 0;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

LRESULT CALLBACK GseiteWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NCHITTEST:
        return HTTRANSPARENT;
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case WM_GETOBJECT:
        if (const LRESULT object = ServeAccessible(window, wParam, lParam, kAccessible))
            return object;
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_CREATE:
        NewRecord(window, kSwitchDataWord, sizeof(SwitchData));
        break;
    default:
        break;
    }
    SwitchLock s(window, kSwitchDataWord);
    return Dispatch(window, s, message, wParam, lParam);
}
