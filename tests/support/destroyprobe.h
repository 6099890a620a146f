// A parent that destroys a control inside one of its notifications, as an
// application may, and then at once makes a block of the size of the
// control's record and locks it: had the control freed its record already,
// that handle would come back for the new block, and the control,
// finishing the message that notified, would unlock a block it no longer owns.
#ifndef VOMEX_TESTS_SUPPORT_DESTROYPROBE_H
#define VOMEX_TESTS_SUPPORT_DESTROYPROBE_H

#include <gtest/gtest.h>
#include <windows.h>

namespace testbed {

class DestroyProbe {
public:
    // The control to destroy at the next Fire, and the window word that
    // holds the handle of its record.
    void Arm(HWND control, int blockWord)
    {
        control_ = control;
        record_ = reinterpret_cast<HLOCAL>(GetWindowLongPtrA(control, blockWord));
        size_ = record_ ? LocalSize(record_) : 0;
    }
    bool Armed() const { return control_ != nullptr; }

    // From the parent's handler of the notification.
    void Fire()
    {
        if (!control_)
            return;
        // Destroying moves the focus, which may notify again.
        HWND control = control_;
        control_ = nullptr;
        DestroyWindow(control);
        ++fired_;
        fresh_ = LocalAlloc(LMEM_MOVEABLE, size_);
        LocalLock(fresh_);
    }

    // After the message that notified has returned: the control and its
    // record are gone, the new block keeps its lock, the heap is sound.
    void Check(const char* how)
    {
        SCOPED_TRACE(how);
        EXPECT_EQ(fired_, 1);
        ASSERT_TRUE(record_);
        ASSERT_TRUE(fresh_);
        // A control that held no lock of its record may free it at once;
        // then the new block may have its handle.
        if (fresh_ != record_) {
            EXPECT_EQ(LocalFlags(record_), static_cast<UINT>(LMEM_INVALID_HANDLE));
        }
        EXPECT_EQ(LocalFlags(fresh_) & LMEM_LOCKCOUNT, 1u);
        EXPECT_TRUE(HeapValidate(GetProcessHeap(), 0, nullptr));
        LocalUnlock(fresh_);
        LocalFree(fresh_);
        *this = DestroyProbe{};
    }

private:
    HWND control_ = nullptr;
    HLOCAL record_ = nullptr;
    SIZE_T size_ = 0;
    HLOCAL fresh_ = nullptr;
    int fired_ = 0;
};

}  // namespace testbed

#endif
