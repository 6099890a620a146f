// Locks a control's moveable local block, whose handle sits in a window
// word, for the length of one message.
#ifndef VOMEX_CORE_BLOCKLOCK_H
#define VOMEX_CORE_BLOCKLOCK_H

#include <windows.h>

template <typename T>
class BlockLock {
public:
    BlockLock(HWND window, int word)
        : block_(reinterpret_cast<HLOCAL>(GetWindowLongPtrA(window, word))),
          data_(block_ ? static_cast<T*>(LocalLock(block_)) : nullptr) {}
    ~BlockLock() { if (data_) LocalUnlock(block_); }
    BlockLock(const BlockLock&) = delete;
    BlockLock& operator=(const BlockLock&) = delete;

    T* get() const { return data_; }
    T* operator->() const { return data_; }
    T& operator*() const { return *data_; }
    explicit operator bool() const { return data_ != nullptr; }

private:
    HLOCAL block_;
    T* data_;
};

#endif
