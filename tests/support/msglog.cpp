/*
 * Two hooks on the constructing thread pass each message they see to the one active log, which
 * keeps it if its window is watched and the filters let it through. Entries are appended in the
 * order the hooks run, so sent and queued messages share one sequence. Matches walks that sequence
 * beside a table of expected entries and, on the first difference, builds a report from both.
 * Windows have to be watched before the action under test, since nothing is recorded for an
 * unwatched window.
 */
#include "support/msglog.h"

#include <cstdio>

#include "vomex32.h"

namespace testbed {

namespace {

// Hook procedures receive no user pointer, so this is how the static callbacks find the log
// object.
MessageLog* ActiveLog = nullptr;

struct NamedMessage {
    UINT number;
    const char* name;
};

// The # operator takes the argument unexpanded, so the text is the constant's name and not its
// number.
#define NAMED(m) {m, #m}
// MessageName returns the first match, so of two names with the same number the earlier one is
// shown.
constexpr NamedMessage kNames[] = {
    NAMED(WM_CREATE), NAMED(WM_DESTROY), NAMED(WM_MOVE), NAMED(WM_SIZE), NAMED(WM_ACTIVATE),
    NAMED(WM_SETFOCUS), NAMED(WM_KILLFOCUS), NAMED(WM_ENABLE), NAMED(WM_SETREDRAW),
    NAMED(WM_SETTEXT), NAMED(WM_GETTEXT), NAMED(WM_GETTEXTLENGTH), NAMED(WM_PAINT), NAMED(WM_CLOSE),
    NAMED(WM_ERASEBKGND), NAMED(WM_SHOWWINDOW), NAMED(WM_ACTIVATEAPP), NAMED(WM_CANCELMODE),
    NAMED(WM_SETCURSOR), NAMED(WM_MOUSEACTIVATE), NAMED(WM_CHILDACTIVATE), NAMED(WM_GETMINMAXINFO),
    NAMED(WM_DRAWITEM), NAMED(WM_NEXTDLGCTL), NAMED(WM_SETFONT), NAMED(WM_GETFONT),
    NAMED(WM_WINDOWPOSCHANGING), NAMED(WM_WINDOWPOSCHANGED), NAMED(WM_NOTIFY), NAMED(WM_HELP),
    NAMED(WM_CONTEXTMENU), NAMED(WM_STYLECHANGING), NAMED(WM_STYLECHANGED), NAMED(WM_GETICON),
    NAMED(WM_NCCREATE), NAMED(WM_NCDESTROY), NAMED(WM_NCCALCSIZE), NAMED(WM_NCHITTEST),
    NAMED(WM_NCPAINT), NAMED(WM_NCACTIVATE), NAMED(WM_GETDLGCODE), NAMED(WM_NCMOUSEMOVE),
    NAMED(WM_NCLBUTTONDOWN), NAMED(WM_KEYDOWN), NAMED(WM_KEYUP), NAMED(WM_CHAR),
    NAMED(WM_SYSKEYDOWN), NAMED(WM_SYSKEYUP), NAMED(WM_SYSCHAR), NAMED(WM_INITDIALOG),
    NAMED(WM_COMMAND), NAMED(WM_SYSCOMMAND), NAMED(WM_TIMER), NAMED(WM_HSCROLL), NAMED(WM_VSCROLL),
    NAMED(WM_INITMENU), NAMED(WM_MENUSELECT), NAMED(WM_ENTERIDLE), NAMED(WM_CTLCOLORMSGBOX),
    NAMED(WM_CTLCOLOREDIT), NAMED(WM_CTLCOLORLISTBOX), NAMED(WM_CTLCOLORBTN),
    NAMED(WM_CTLCOLORDLG), NAMED(WM_CTLCOLORSCROLLBAR), NAMED(WM_CTLCOLORSTATIC),
    NAMED(WM_MOUSEMOVE), NAMED(WM_LBUTTONDOWN), NAMED(WM_LBUTTONUP), NAMED(WM_LBUTTONDBLCLK),
    NAMED(WM_RBUTTONDOWN), NAMED(WM_RBUTTONUP), NAMED(WM_MOUSEWHEEL), NAMED(WM_PARENTNOTIFY),
    NAMED(WM_ENTERMENULOOP), NAMED(WM_EXITMENULOOP), NAMED(WM_CAPTURECHANGED), NAMED(WM_MOVING),
    NAMED(WM_IME_SETCONTEXT), NAMED(WM_IME_NOTIFY), NAMED(WM_PRINT), NAMED(WM_PRINTCLIENT),
    NAMED(WM_QUERYNEWPALETTE), NAMED(WM_PALETTECHANGED), NAMED(WM_PALETTEISCHANGING),
    NAMED(WM_CHANGEUISTATE), NAMED(WM_UPDATEUISTATE), NAMED(WM_QUERYUISTATE), NAMED(WM_GETOBJECT),
    NAMED(WM_SYNCPAINT), NAMED(WM_USER), NAMED(BM_GETCHECK), NAMED(BM_SETCHECK),
    NAMED(BM_GETSTATE), NAMED(BM_SETSTATE), NAMED(BM_SETSTYLE), NAMED(BM_CLICK), NAMED(VXM_SETBITMAP),
};
#undef NAMED

// No method takes an entry out of ignored_ again, and Record tests it before only_, so naming one
// of these in Only() does not bring it back.
constexpr UINT kDefaultIgnored[] = {WM_GETICON,        WM_GETOBJECT,  WM_NCHITTEST,
                                    WM_SETCURSOR,      WM_IME_SETCONTEXT, WM_IME_NOTIFY,
                                    WM_CHANGEUISTATE,  WM_UPDATEUISTATE,  WM_QUERYUISTATE};

std::string HexNumber(unsigned long v)
{
    char b[16];
    std::snprintf(b, sizeof b, "0x%lX", v);
    return b;
}

// Tests one expected entry against one logged message; kOptional is left to Matches, which decides
// what a mismatch means.
bool Same(const Expected& e, const LoggedMessage& m)
{
    if (e.window && e.window != m.window)
        return false;
    if (e.message != m.message)
        return false;
    if (!(e.flags & kAnyWParam) && e.wParam != m.wParam)
        return false;
    if (!(e.flags & kAnyLParam) && e.lParam != m.lParam)
        return false;
    // Without a delivery flag the entry demands a sent message. If kQueued and kAnyDelivery are
    // both set, kAnyDelivery wins.
    if (!(e.flags & kAnyDelivery)) {
        const Delivery wanted = (e.flags & kQueued) ? Delivery::Queued : Delivery::Sent;
        if (m.delivery != wanted)
            return false;
    }
    return true;
}

}  // namespace

std::string MessageName(UINT message)
{
    for (const NamedMessage& n : kNames)
        if (n.number == message)
            return n.name;
    // Registered window messages and clipboard formats share one range and one name table, which
    // is why the clipboard call can name a message. It returns 0 for an unregistered number, which
    // then falls through to hexadecimal.
    if (message >= 0xC000 && message <= 0xFFFF) {
        char name[128];
        if (GetClipboardFormatNameA(message, name, sizeof name) > 0)
            return name;
    }
    // WM_USER is 0x400, so this covers 0x401 to 0x7FF: 0x405 gives "WM_USER+5". WM_USER itself is
    // found in the table above.
    if (message > WM_USER && message < WM_USER + 0x400)
        return "WM_USER+" + std::to_string(message - WM_USER);
    return HexNumber(message);
}

MessageLog::MessageLog()
{
    for (UINT m : kDefaultIgnored)
        ignored_.insert(m);
    // Set before the hooks go in, so that their first call already finds the log.
    ActiveLog = this;
    const DWORD thread = GetCurrentThreadId();
    // The thread id confines the hooks to this thread. A null module is allowed because the
    // procedures live in this process.
    sentHook_ = SetWindowsHookExA(WH_CALLWNDPROC, SentHook, nullptr, thread);
    queueHook_ = SetWindowsHookExA(WH_GETMESSAGE, QueueHook, nullptr, thread);
    // A failed hook marks the test as failed but lets it run on, so the destructor checks each
    // handle.
    EXPECT_NE(sentHook_, nullptr);
    EXPECT_NE(queueHook_, nullptr);
}

MessageLog::~MessageLog()
{
    if (sentHook_)
        UnhookWindowsHookEx(sentHook_);
    if (queueHook_)
        UnhookWindowsHookEx(queueHook_);
    // Cleared only if it still points here, so a log constructed later keeps its place.
    if (ActiveLog == this)
        ActiveLog = nullptr;
}

void MessageLog::Watch(HWND window, const char* name)
{
    // A std::string cannot be built from a null pointer, hence the empty name.
    watched_.emplace_back(window, name ? name : "");
}

void MessageLog::Only(std::initializer_list<UINT> messages)
{
    // An empty list lifts the restriction, because Record takes an empty set to mean all messages.
    only_ = std::set<UINT>(messages);
}

void MessageLog::Ignore(UINT message)
{
    ignored_.insert(message);
}

void MessageLog::Ignore(std::initializer_list<UINT> messages)
{
    for (UINT m : messages)
        ignored_.insert(m);
}

// Runs before the window procedure gets the message. If handling one message sends another, the
// outer one is therefore logged first.
LRESULT CALLBACK MessageLog::SentHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION && ActiveLog) {
        const auto* c = reinterpret_cast<const CWPSTRUCT*>(lParam);
        ActiveLog->Record(c->hwnd, c->message, c->wParam, c->lParam, Delivery::Sent);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK MessageLog::QueueHook(int code, WPARAM wParam, LPARAM lParam)
{
    // A message peeked at with PM_NOREMOVE stays in the queue and would be logged again when it is
    // finally taken.
    if (code == HC_ACTION && wParam == PM_REMOVE && ActiveLog) {
        const auto* m = reinterpret_cast<const MSG*>(lParam);
        ActiveLog->Record(m->hwnd, m->message, m->wParam, m->lParam, Delivery::Queued);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void MessageLog::Record(HWND window, UINT message, WPARAM wParam, LPARAM lParam, Delivery delivery)
{
    // A flag rather than a push inside the loop, so a window watched twice still gives one entry
    // per message.
    bool watched = false;
    for (const auto& w : watched_)
        watched = watched || w.first == window;
    if (!watched || ignored_.count(message))
        return;
    if (!only_.empty() && !only_.count(message))
        return;
    // Parameters are kept as plain numbers. A pointer in lParam may no longer be valid when the
    // entry is read, so compare it but do not follow it.
    entries_.push_back({window, message, wParam, lParam, delivery});
}

std::vector<LoggedMessage> MessageLog::Of(UINT message) const
{
    // The result holds copies, so it outlives a later Clear().
    std::vector<LoggedMessage> out;
    for (const auto& m : entries_)
        if (m.message == message)
            out.push_back(m);
    return out;
}

std::vector<LoggedMessage> MessageLog::Of(HWND window, UINT message) const
{
    std::vector<LoggedMessage> out;
    for (const auto& m : entries_)
        if (m.window == window && m.message == message)
            out.push_back(m);
    return out;
}

std::string MessageLog::NameOf(HWND window) const
{
    // In an expected entry a null window matches any, and the report says so.
    if (!window)
        return "(any)";
    for (const auto& w : watched_)
        if (w.first == window)
            return w.second;
    return HexNumber(static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(window)));
}

std::string MessageLog::Describe(const LoggedMessage& m) const
{
    // Gives, for example, "button sent BM_SETSTATE 0x1 0x0" for a window watched as "button".
    return NameOf(m.window) + (m.delivery == Delivery::Sent ? " sent " : " queued ") +
           MessageName(m.message) + " " + HexNumber(static_cast<unsigned long>(m.wParam)) + " " +
           HexNumber(static_cast<unsigned long>(m.lParam));
}

std::string MessageLog::Describe(const Expected& e) const
{
    std::string d = NameOf(e.window);
    // Tests the flags in the same order of precedence as Same, so the text shows what was really
    // compared.
    d += (e.flags & kAnyDelivery) ? " any " : (e.flags & kQueued) ? " queued " : " sent ";
    d += MessageName(e.message);
    d += " " + ((e.flags & kAnyWParam) ? std::string("*") : HexNumber(static_cast<unsigned long>(e.wParam)));
    d += " " + ((e.flags & kAnyLParam) ? std::string("*") : HexNumber(static_cast<unsigned long>(e.lParam)));
    if (e.flags & kOptional)
        d += " (optional)";
    return d;
}

std::string MessageLog::Dump() const
{
    std::string out;
    for (const auto& m : entries_)
        out += "  " + Describe(m) + "\n";
    return out;
}

::testing::AssertionResult MessageLog::Matches(const std::vector<Expected>& expected) const
{
    // Index of the first log entry not yet matched; it moves on only when an expected entry takes
    // it.
    size_t at = 0;
    std::string fault;
    for (size_t i = 0; i < expected.size() && fault.empty(); ++i) {
        const Expected& e = expected[i];
        // Matching is greedy and never goes back. With A optional followed by A required and a log
        // of one A, the optional entry takes it and the required one reports that the log has
        // ended.
        if (at < entries_.size() && Same(e, entries_[at])) {
            ++at;
        } else if (!(e.flags & kOptional)) {
            fault = "expected entry " + std::to_string(i) + " (" + Describe(e) + ") " +
                    (at < entries_.size() ? "but the log has " + Describe(entries_[at])
                                          : std::string("but the log has ended"));
        }
    }
    // Entries left over after the whole table is used up are a failure too, so an empty table
    // matches only an empty log.
    if (fault.empty() && at < entries_.size())
        fault = "the log goes on with " + Describe(entries_[at]);
    if (fault.empty())
        return ::testing::AssertionSuccess();
    std::string table;
    for (const Expected& e : expected)
        table += "  " + Describe(e) + "\n";
    return ::testing::AssertionFailure() << fault << "\nexpected:\n" << table << "logged:\n" << Dump();
}

}  // namespace testbed
