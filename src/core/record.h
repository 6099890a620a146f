// The life of a control's record: a moveable local block whose handle is
// held by its owner, either a window word (the control's own record) or a
// handle field of another record (a block that record owns, such as a page
// of the page switcher).
//
// The window procedure takes one RecordLock per message and hands the
// record to its handlers, and the window lets go of its record at its last
// message; HandleWithRecord below does both:
//
//     LRESULT Dispatch(HWND window, const RecordLock<ButtonBlock>& record, UINT message, ...);
//     ...
//     return HandleWithRecord<ButtonBlock>(window, kBlockWord, WM_NCDESTROY, Dispatch,
//                                          message, wParam, lParam);
//
// The owner lets go of a block with Disown (or ReleaseRecord/ReleaseBlock
// when it holds no lock): the word or field is cleared at once, but the
// block is freed only by the last lock that ends, so an outer message of the
// same window that is still running (the parent destroyed the control
// inside a notification) keeps valid memory and unlocks a handle it still
// owns.
//
// After everything the control sends to its parent or owner (a
// notification, WM_COMMAND, a page procedure), a handler asks Alive() before
// it goes on: false means the window or its record is gone, and the handler
// returns at once without touching the record's windows or objects.
//
// A block owned by another record is locked through its field:
//
//     RecordLock<PageRecord> page(s.pageRecords[i]);
//
// The field must stay in place while the lock lives, so the owner's record
// is locked around it (as it is inside the window procedure).
#ifndef VOMEX_CORE_RECORD_H
#define VOMEX_CORE_RECORD_H

#include <windows.h>
#include <cstddef>

// The untyped part of RecordLock; see above.
class HeldBlock {
public:
    HeldBlock(HWND window, int word);
    explicit HeldBlock(HLOCAL& field);
    ~HeldBlock();
    HeldBlock(const HeldBlock&) = delete;
    HeldBlock& operator=(const HeldBlock&) = delete;

    // The owner still holds this block (for a window record: the window
    // exists and its word still names the block), and it is locked.
    bool Alive() const;
    // The owner lets go: its word or field is cleared; the last lock of the
    // block frees it.
    void Disown();
    HLOCAL Handle() const { return block_; }

protected:
    void* data_;

private:
    bool OwnerHolds() const;

    HWND window_;    // a window record: the window and its word
    int word_;
    HLOCAL* field_;  // a block owned by a record: the field holding its handle
    HLOCAL block_;
};

template <typename T>
class RecordLock : public HeldBlock {
public:
    RecordLock(HWND window, int word) : HeldBlock(window, word) {}
    explicit RecordLock(HLOCAL& field) : HeldBlock(field) {}

    T* get() const { return static_cast<T*>(data_); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return data_ != nullptr; }
};

// A class's message handling with its record locked, as its window
// procedure hands it on.
template <typename T>
using RecordDispatch = LRESULT (*)(HWND window, const RecordLock<T>& record, UINT message, WPARAM wParam,
                                   LPARAM lParam);

// One message of a window with a record in word: dispatch with the record
// locked (empty before the record is made, at WM_CREATE); at lastMessage
// (WM_NCDESTROY, or WM_DESTROY for a class that lets go earlier) the window
// disowns its record.
template <typename T>
LRESULT HandleWithRecord(HWND window, int word, UINT lastMessage, RecordDispatch<T> dispatch, UINT message,
                         WPARAM wParam, LPARAM lParam)
{
    RecordLock<T> record(window, word);
    const LRESULT result = dispatch(window, record, message, wParam, lParam);
    if (message == lastMessage)
        record.Disown();
    return result;
}

// Allocates a zeroed moveable block of size bytes as the window's record in
// word; null (and the word cleared) when there is no memory.
HLOCAL NewRecord(HWND window, int word, size_t size);

// Allocates a zeroed moveable block into field; null when there is no memory.
HLOCAL NewBlock(HLOCAL& field, size_t size);

// Disown without a lock of one's own: the block is freed now unless a
// message that is still running holds it.
void ReleaseRecord(HWND window, int word);
void ReleaseBlock(HLOCAL& field);

#endif
