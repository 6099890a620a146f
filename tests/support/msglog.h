// The message-sequence recorder: one ordered log of what watched windows
// (typically a control and its parent) receive, sent or from the queue, with
// their parameters, and its comparison with a table of expected entries.
//
//   testbed::MessageLog log;
//   log.Watch(button, "button");
//   log.Watch(parent, "parent");
//   log.Only({WM_COMMAND, BM_SETSTATE});
//   ... drive the control ...
//   EXPECT_TRUE(log.Matches({{button, BM_SETSTATE, 1, 0},
//                            {parent, WM_COMMAND, MAKEWPARAM(7, BN_CLICKED), LPARAM(button)}}));
#ifndef VOMEX_TESTS_MSGLOG_H
#define VOMEX_TESTS_MSGLOG_H

#include <windows.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace testbed {

// Sent: by SendMessage (from any thread) or by the system calling the window
// procedure. Queued: taken from the thread's queue by GetMessage or
// PeekMessage with PM_REMOVE: posted messages, input, timers, WM_PAINT.
enum class Delivery { Sent, Queued };

struct LoggedMessage {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    Delivery delivery;
};

// Flags of an expected entry.
enum ExpectFlags : unsigned {
    kOptional = 1u,    // may be missing from the log
    kAnyWParam = 2u,   // wParam not compared
    kAnyLParam = 4u,   // lParam not compared
    kAnyParams = kAnyWParam | kAnyLParam,
    kQueued = 8u,      // must have come from the queue (default: sent)
    kAnyDelivery = 16u,
};

struct Expected {
    HWND window;       // null: any watched window
    UINT message;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    unsigned flags = 0;
};

// Hooks the calling thread (WH_CALLWNDPROC and WH_GETMESSAGE) for its
// lifetime; one log at a time.
class MessageLog {
public:
    MessageLog();
    ~MessageLog();
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    // Records what this window receives; the name is shown in reports.
    void Watch(HWND window, const char* name);
    // Records only these messages (replaces an earlier choice).
    void Only(std::initializer_list<UINT> messages);
    // Leaves a message out of the log. By default the system's own chatter
    // is left out: WM_GETICON, WM_GETOBJECT, WM_NCHITTEST, WM_SETCURSOR,
    // WM_IME_SETCONTEXT, WM_IME_NOTIFY and the UI-state messages.
    void Ignore(UINT message);
    void Ignore(std::initializer_list<UINT> messages);

    void Clear() { entries_.clear(); }
    const std::vector<LoggedMessage>& entries() const { return entries_; }
    // The entries of one message, in order.
    std::vector<LoggedMessage> Of(UINT message) const;
    std::vector<LoggedMessage> Of(HWND window, UINT message) const;

    // The whole log as text, one entry per line.
    std::string Dump() const;

    // Whether the log is exactly the expected table, entries marked
    // kOptional allowed to be missing. A failure shows both.
    ::testing::AssertionResult Matches(const std::vector<Expected>& expected) const;

private:
    static LRESULT CALLBACK SentHook(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK QueueHook(int code, WPARAM wParam, LPARAM lParam);
    void Record(HWND window, UINT message, WPARAM wParam, LPARAM lParam, Delivery delivery);
    std::string NameOf(HWND window) const;
    std::string Describe(const LoggedMessage& m) const;
    std::string Describe(const Expected& e) const;

    HHOOK sentHook_ = nullptr;
    HHOOK queueHook_ = nullptr;
    std::vector<std::pair<HWND, std::string>> watched_;
    std::set<UINT> only_;
    std::set<UINT> ignored_;
    std::vector<LoggedMessage> entries_;
};

// The name of a message number: the platform's and the library's names,
// registered messages by their registered names, else the number.
std::string MessageName(UINT message);

}  // namespace testbed

#endif
