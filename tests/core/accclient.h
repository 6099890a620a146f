// An accessibility client for the tests, as a screen reader uses MSAA: it
// takes a window's client object through AccessibleObjectFromWindow, reads
// role, name, keyboard shortcut, state, value and default action, and lets
// the object go again; and it records the WinEvents that windows raise.
#ifndef VOMEX_TESTS_ACCCLIENT_H
#define VOMEX_TESTS_ACCCLIENT_H

#include <windows.h>
#include <oleacc.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace accclient {

// Texts in Windows-1252, as the tests write them.
struct Answers {
    HRESULT got = E_FAIL;  // AccessibleObjectFromWindow
    LONG role = -1;
    std::string name;      // "" for none
    std::string shortcut;
    LONG state = -1;
    std::string value;
    std::string action;
    ULONG left = ~0u;      // the references left after the client's release
};

std::string Narrow(BSTR text);

// Reads the client object of a window and releases it.
Answers Read(HWND window);

// The client object of a window (the caller releases it), or null.
IAccessible* Take(HWND window);

// accDoDefaultAction on the client object; its result.
HRESULT DoDefaultAction(HWND window);

// The state bits that the standard objects of the platform give every
// window: focus, availability, visibility.
constexpr LONG kWindowStates = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_UNAVAILABLE |
                               STATE_SYSTEM_INVISIBLE;

struct Event {
    DWORD event;
    HWND window;
    LONG object;
    LONG child;
};

// Records the object events (focus to value change) of the watched windows,
// out of context: they arrive through the thread's message loop. One log
// at a time.
class EventLog {
public:
    EventLog();
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    void Watch(HWND window, const char* name);
    void Clear() { events_.clear(); }
    const std::vector<Event>& events() const { return events_; }
    // "FOCUS ok, STATE check, VALUE gauge": the events in order, by name.
    std::string Text() const;

private:
    static void CALLBACK Proc(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD);
    HWINEVENTHOOK hook_ = nullptr;
    std::vector<std::pair<HWND, std::string>> watched_;
    std::vector<Event> events_;
};

}  // namespace accclient

#endif
