// The record locks seen from inside: a window class of this program keeps a
// record in a window word, and a second block in a field of that record,
// the way the library's controls do; its "notification" is a message to
// its parent, which may destroy it or drop the second block.
#include <gtest/gtest.h>

#include "core/record.h"

namespace {

constexpr int kWord = 4;
constexpr UINT kNotify = WM_APP + 1;   // the control's notification to its parent
constexpr UINT kPoke = WM_APP + 2;     // makes the control notify
constexpr UINT kPokePage = WM_APP + 3; // the same with its second block locked

struct Record {
    int value;
    HLOCAL page;  // a block the record owns
};

struct Seen {
    bool aliveAfter = true;
    bool pageAliveAfter = true;
    int valueAfter = 0;
    HLOCAL block = nullptr;
    HLOCAL page = nullptr;
};
Seen seen;

LRESULT CALLBACK ControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE) {
        NewRecord(window, kWord, sizeof(Record));
        RecordLock<Record> record(window, kWord);
        record->value = 7;
        NewBlock(record->page, 32);
        return 0;
    }
    RecordLock<Record> record(window, kWord);
    switch (message) {
    case kPoke:
        seen.block = record.Handle();
        SendMessageA(GetParent(window), kNotify, 0, reinterpret_cast<LPARAM>(window));
        seen.aliveAfter = record.Alive();
        seen.valueAfter = record->value;  // the memory is still the record's
        return 0;
    case kPokePage: {
        RecordLock<char> page(record->page);
        seen.block = record.Handle();
        seen.page = page.Handle();
        SendMessageA(GetParent(window), kNotify, 1, reinterpret_cast<LPARAM>(window));
        seen.aliveAfter = record.Alive();
        seen.pageAliveAfter = page.Alive();
        return 0;
    }
    case WM_APP + 4:  // the parent drops the second block
        ReleaseBlock(record->page);
        return 0;
    case WM_NCDESTROY:
        if (record)
            ReleaseBlock(record->page);
        record.Disown();
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

enum class Reaction { None, Destroy, DestroyAndAllocate, DropPage };
Reaction reaction = Reaction::None;
HLOCAL fresh;  // allocated and locked by the parent after destroying the control

LRESULT CALLBACK ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kNotify) {
        HWND control = reinterpret_cast<HWND>(lParam);
        if (reaction == Reaction::Destroy || reaction == Reaction::DestroyAndAllocate)
            DestroyWindow(control);
        if (reaction == Reaction::DestroyAndAllocate) {
            fresh = LocalAlloc(LMEM_MOVEABLE, sizeof(Record));
            LocalLock(fresh);
        }
        else if (reaction == Reaction::DropPage)
            SendMessageA(control, WM_APP + 4, 0, 0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

class Records : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        WNDCLASSA wc{};
        wc.lpfnWndProc = ControlProc;
        wc.cbWndExtra = kWord + sizeof(LONG_PTR);  // the record's handle is pointer-sized
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "RecordTestControl";
        RegisterClassA(&wc);
        wc.lpfnWndProc = ParentProc;
        wc.cbWndExtra = 0;
        wc.lpszClassName = "RecordTestParent";
        RegisterClassA(&wc);
    }
    void SetUp() override
    {
        seen = Seen{};
        reaction = Reaction::None;
        parent_ = CreateWindowA("RecordTestParent", "", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
        control_ = CreateWindowA("RecordTestControl", "", WS_CHILD, 0, 0, 10, 10, parent_, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(control_);
    }
    void TearDown() override { DestroyWindow(parent_); }

    HLOCAL Block() const { return reinterpret_cast<HLOCAL>(GetWindowLongPtrA(control_, kWord)); }

    HWND parent_ = nullptr;
    HWND control_ = nullptr;
};

// LocalFlags of a handle that is no block (any more).
const UINT kGone = LMEM_INVALID_HANDLE;

TEST_F(Records, ARecordLivesAsLongAsItsWindow)
{
    const HLOCAL block = Block();
    ASSERT_TRUE(block);
    SendMessageA(control_, kPoke, 0, 0);
    EXPECT_TRUE(seen.aliveAfter);
    EXPECT_EQ(seen.valueAfter, 7);
    EXPECT_EQ(LocalFlags(block) & LMEM_LOCKCOUNT, 0u);
    DestroyWindow(control_);
    EXPECT_EQ(LocalFlags(block), kGone);
}

TEST_F(Records, DestroyedInsideItsNotificationTheRecordGoesWithTheOuterMessage)
{
    reaction = Reaction::Destroy;
    SendMessageA(control_, kPoke, 0, 0);
    EXPECT_FALSE(IsWindow(control_));
    EXPECT_FALSE(seen.aliveAfter);
    EXPECT_EQ(seen.valueAfter, 7);
    EXPECT_EQ(LocalFlags(seen.block), kGone);
    EXPECT_TRUE(HeapValidate(GetProcessHeap(), 0, nullptr));
}

TEST_F(Records, AFreshBlockOfTheSameSizeKeepsItsLock)
{
    // A block of the record's size, made by the parent right after it
    // destroyed the control, must keep its lock when the control's message
    // ends: the control unlocks only what it still owns.
    for (int i = 0; i < 20; ++i) {
        reaction = Reaction::DestroyAndAllocate;
        SendMessageA(control_, i % 2 ? kPoke : kPokePage, 0, 0);
        ASSERT_TRUE(fresh);
        EXPECT_EQ(LocalFlags(fresh) & LMEM_LOCKCOUNT, 1u);
        EXPECT_EQ(LocalFlags(seen.block), kGone);
        LocalUnlock(fresh);
        LocalFree(fresh);
        fresh = nullptr;
        TearDown();
        SetUp();
    }
    EXPECT_TRUE(HeapValidate(GetProcessHeap(), 0, nullptr));
}

TEST_F(Records, AnOwnedBlockDroppedInsideANotificationGoesWithItsLastLock)
{
    // Dropped alone, or with the window: either way the page goes once, and
    // the record only with the window.
    const struct {
        Reaction reaction;
        bool recordAlive;
    } cases[] = {{Reaction::DropPage, true}, {Reaction::Destroy, false}};
    for (const auto& c : cases) {
        reaction = c.reaction;
        SendMessageA(control_, kPokePage, 0, 0);
        EXPECT_EQ(seen.aliveAfter, c.recordAlive);
        EXPECT_FALSE(seen.pageAliveAfter);
        EXPECT_EQ(LocalFlags(seen.page), kGone);
        EXPECT_EQ(LocalFlags(seen.block) == kGone, !c.recordAlive);
        if (c.recordAlive) {
            RecordLock<Record> record(control_, kWord);
            EXPECT_EQ(record->page, nullptr);
        }
        EXPECT_TRUE(HeapValidate(GetProcessHeap(), 0, nullptr));
    }
}

TEST_F(Records, ReleasingWithoutALockFreesAtOnce)
{
    HLOCAL field = nullptr;
    ASSERT_TRUE(NewBlock(field, 16));
    const HLOCAL block = field;
    ReleaseBlock(field);
    EXPECT_EQ(field, nullptr);
    EXPECT_EQ(LocalFlags(block), kGone);
    ReleaseBlock(field);  // nothing left to release

    const HLOCAL record = Block();
    {
        RecordLock<Record> r(control_, kWord);
        ReleaseBlock(r->page);
    }
    ReleaseRecord(control_, kWord);
    EXPECT_EQ(Block(), nullptr);
    EXPECT_EQ(LocalFlags(record), kGone);
    RecordLock<Record> none(control_, kWord);
    EXPECT_FALSE(none);
    EXPECT_FALSE(none.Alive());
}

TEST_F(Records, ManyCyclesLeaveNoBlocks)
{
    for (int i = 0; i < 200; ++i) {
        reaction = Reaction::Destroy;
        SendMessageA(control_, i % 2 ? kPoke : kPokePage, 0, 0);
        ASSERT_EQ(LocalFlags(seen.block), kGone);
        if (seen.page) {
            ASSERT_EQ(LocalFlags(seen.page), kGone);
        }
        TearDown();
        SetUp();
    }
    EXPECT_TRUE(HeapValidate(GetProcessHeap(), 0, nullptr));
}

}  // namespace
