// Helpers of the page switcher tests: a parent window that records what it
// is sent, creating a switcher, and reading the switcher's documented
// blocks (window word 4, the page records and their texts).
#ifndef VOMEX_TESTS_PAGES_PAGEPROBE_H
#define VOMEX_TESTS_PAGES_PAGEPROBE_H

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "pages/gseite.h"
#include "support/testbed.h"

namespace probe {

// The switcher's identifier in these tests, its notifications, a page
// name as a page identifier, the visible style bit.
namespace common {
// Equal to the default id of PageParent::Notes and CreateSwitcher; change one alone and Notes()
// filters out what a default switcher sends.
constexpr WORD kId = 50;
constexpr WORD kAdded = GSN_PAGEADDED;
constexpr WORD kChanged = GSN_PAGECHANGED;
constexpr WORD kRemoved = GSN_PAGEREMOVED;
using Notes = std::vector<std::pair<WORD, LPARAM>>;
inline LPARAM Name(const char* n) { return reinterpret_cast<LPARAM>(n); }
// Reads the style bit alone, unlike IsWindowVisible, so a page with the bit set counts as visible
// even inside a hidden parent.
inline bool Visible(HWND w) { return (GetWindowLongA(w, GWL_STYLE) & WS_VISIBLE) != 0; }
}  // namespace common

struct Sent {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// A visible top-level window that records WM_COMMAND and WM_SETREDRAW.
class PageParent {
public:
    explicit PageParent(int width = 420, int height = 320, bool visible = true)
    {
        // A window class is registered once per process, so later parents reuse the registration
        // of the first.
        static bool registered = false;
        if (!registered) {
            WNDCLASSA wc{};
            wc.lpfnWndProc = Proc;
            wc.hInstance = GetModuleHandleA(nullptr);
            wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
            wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
            wc.lpszClassName = "PageTestParent";
            RegisterClassA(&wc);
            registered = true;
        }
        // The object's address travels as the creation parameter, so Proc can find it during the
        // call, while hwnd_ is still null. A popup without border or caption has a client area of
        // exactly width by height.
        hwnd_ = CreateWindowExA(0, "PageTestParent", "Seiten", WS_POPUP | (visible ? WS_VISIBLE : 0), 0, 0, width,
                                height, nullptr, nullptr, GetModuleHandleA(nullptr), this);
        testbed::PumpMessages();
    }
    ~PageParent()
    {
        // A test may already have destroyed the window itself. Otherwise onMessage still runs for
        // the messages of destruction, so whatever it captures must outlive this object.
        if (IsWindow(hwnd_))
            DestroyWindow(hwnd_);
        testbed::PumpMessages();
    }
    // The window keeps a raw pointer to this object; a copy would not be the one it reports to and
    // would destroy the same window.
    PageParent(const PageParent&) = delete;
    PageParent& operator=(const PageParent&) = delete;

    HWND hwnd() const { return hwnd_; }
    std::vector<Sent> sent;
    // Messages the parent's own procedure saw, of any kind.
    std::vector<UINT> seen;
    // What the application does with a WM_COMMAND after it was recorded.
    std::function<void(WPARAM, LPARAM)> onCommand;
    // What it does with any other message, before the default processing.
    std::function<void(UINT, WPARAM, LPARAM)> onMessage;

    // The notifications of the switcher with identifier id: (code, lParam).
    std::vector<std::pair<WORD, LPARAM>> Notes(WORD id = 50) const
    {
        // The low word of wParam is the control's identifier, the high word its code:
        // MAKEWPARAM(50, GSN_PAGEADDED) comes out as {GSN_PAGEADDED, lParam}.
        std::vector<std::pair<WORD, LPARAM>> out;
        for (const Sent& s : sent)
            if (s.message == WM_COMMAND && LOWORD(s.wParam) == id)
                out.push_back({HIWORD(s.wParam), s.lParam});
        return out;
    }
    std::vector<WPARAM> Redraws() const
    {
        std::vector<WPARAM> out;
        for (const Sent& s : sent)
            if (s.message == WM_SETREDRAW)
                out.push_back(s.wParam);
        return out;
    }
    // Forgets the recorded messages only; the installed handlers stay.
    void Clear()
    {
        sent.clear();
        seen.clear();
    }

private:
    // Records first, then calls one handler, then the default processing, so a handler already
    // finds its own message in sent and cannot suppress the default.
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_NCCREATE) {
            auto* cs = reinterpret_cast<CREATESTRUCTA*>(lParam);
            SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
        }
        auto* self = reinterpret_cast<PageParent*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
        // Null for messages that arrive before WM_NCCREATE; they get only the default processing.
        if (self) {
            self->seen.push_back(message);
            if (message == WM_COMMAND || message == WM_SETREDRAW)
                self->sent.push_back({message, wParam, lParam});
            if (message == WM_COMMAND && self->onCommand)
                self->onCommand(wParam, lParam);
            else if (message != WM_COMMAND && self->onMessage)
                self->onMessage(message, wParam, lParam);
        }
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    HWND hwnd_ = nullptr;
};

inline HWND CreateSwitcher(HWND parent, const char* pages, DWORD style = 0, int x = 10, int y = 20, int width = 340,
                           int height = 200, int id = 50)
{
    // For a child window the menu argument is its identifier, which comes back in the low word of
    // WM_COMMAND.
    return CreateWindowExA(0, VOMEX_CLASS_PAGES, pages, WS_CHILD | WS_VISIBLE | style, x, y, width, height, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
}

// Returns a snapshot, all zeros if there is no block or it cannot be locked. Handles inside it
// still belong to the switcher.
inline SwitchData Data(HWND switcher)
{
    SwitchData s{};
    HLOCAL block = reinterpret_cast<HLOCAL>(GetWindowLongPtrA(switcher, kSwitchDataWord));
    if (auto* p = block ? static_cast<SwitchData*>(LocalLock(block)) : nullptr) {
        s = *p;
        LocalUnlock(block);
    }
    return s;
}

struct Text {
    RECT rect;
    UINT style;
    std::string text;
};

struct Page {
    bool present = false;
    PageRecord record{};
    std::vector<HWND> windows;
    std::vector<Text> texts;
    size_t textBlockSize = 0;
};

inline Page PageOf(HWND switcher, int i)
{
    Page out;
    const SwitchData s = Data(switcher);
    // The index is used unchecked, so i must lie within pageRecords. An empty slot gives a page
    // with present false.
    HLOCAL block = s.pageRecords[i];
    auto* r = block ? static_cast<PageRecord*>(LocalLock(block)) : nullptr;
    if (!r)
        return out;
    out.present = true;
    out.record = *r;
    // The handles lie inside the locked block, so they are copied before the unlock.
    out.windows.assign(PageWindows(r), PageWindows(r) + r->windowCount);
    if (r->textBlock) {
        out.textBlockSize = LocalSize(r->textBlock);
        if (auto* bytes = static_cast<const uint8_t*>(LocalLock(r->textBlock))) {
            size_t offset = 0;
            PageTextView v;
            // The block size bounds the walk; each successful call moves offset on to the next
            // text.
            while (NextPageText(bytes, out.textBlockSize, offset, v))
                out.texts.push_back({RECT{v.box.left, v.box.top, v.box.right, v.box.bottom}, v.style, v.text});
            LocalUnlock(r->textBlock);
        }
    }
    LocalUnlock(block);
    return out;
}

// A window's rectangle in its parent's client coordinates.
inline RECT InParent(HWND w)
{
    RECT r{};
    GetWindowRect(w, &r);
    // A null source means screen coordinates; the rectangle is mapped as two points.
    MapWindowPoints(nullptr, GetParent(w), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

inline std::string TextOf(HWND w)
{
    // Longer texts are cut at 1023 characters; a failed call leaves the string empty.
    char buf[1024] = "";
    GetWindowTextA(w, buf, sizeof buf);
    return buf;
}

inline std::string ClassOf(HWND w)
{
    char buf[64] = "";
    GetClassNameA(w, buf, sizeof buf);
    return buf;
}

inline LONG StyleOf(HWND w) { return GetWindowLongA(w, GWL_STYLE); }

// The parent's children in Z order.
inline std::vector<HWND> Children(HWND parent)
{
    std::vector<HWND> out;
    // Starts with the topmost child and goes down; hidden children are included, grandchildren are
    // not.
    for (HWND w = GetWindow(parent, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
        out.push_back(w);
    return out;
}

}  // namespace probe

#endif
