// The life of a control's record: locks that free the block only when its
// owner has let go of it and no other lock holds it.
#include "core/record.h"

namespace {

HLOCAL WordBlock(HWND window, int word)
{
    return reinterpret_cast<HLOCAL>(GetWindowLongPtrA(window, word));
}

bool Unlocked(HLOCAL block)
{
    // The low byte of the flags is the lock count, so zero means no HeldBlock still has the block
    // locked.
    return (LocalFlags(block) & LMEM_LOCKCOUNT) == 0;
}

}  // namespace

HeldBlock::HeldBlock(HWND window, int word)
    : data_(nullptr), window_(window), word_(word), field_(nullptr),
      block_(IsWindow(window) ? WordBlock(window, word) : nullptr)
{
    if (block_)
        data_ = LocalLock(block_);
}

HeldBlock::HeldBlock(HLOCAL& field)
    : data_(nullptr), window_(nullptr), word_(0), field_(&field), block_(field)
{
    if (block_)
        data_ = LocalLock(block_);
}

HeldBlock::~HeldBlock()
{
    if (!block_)
        return;
    // Our own lock goes first, or the count below could never reach zero. With two nested locks,
    // the inner one disowns and leaves the count at 1; the outer one brings it to 0 and frees.
    if (data_)
        LocalUnlock(block_);
    if (!OwnerHolds() && Unlocked(block_))
        LocalFree(block_);
}

bool HeldBlock::OwnerHolds() const
{
    if (field_)
        return *field_ == block_;
    // A destroyed window counts as having let go.
    return IsWindow(window_) && WordBlock(window_, word_) == block_;
}

bool HeldBlock::Alive() const
{
    return data_ && OwnerHolds();
}

void HeldBlock::Disown()
{
    // The word or field may already name a newer block, which must not be cleared.
    if (!block_ || !OwnerHolds())
        return;
    if (field_)
        *field_ = nullptr;
    else
        SetWindowLongPtrA(window_, word_, 0);
}

HLOCAL NewRecord(HWND window, int word, size_t size)
{
    HLOCAL block = LocalAlloc(LMEM_MOVEABLE | LMEM_ZEROINIT, size);
    SetWindowLongPtrA(window, word, reinterpret_cast<LONG_PTR>(block));
    return block;
}

HLOCAL NewBlock(HLOCAL& field, size_t size)
{
    field = LocalAlloc(LMEM_MOVEABLE | LMEM_ZEROINIT, size);
    return field;
}

void ReleaseRecord(HWND window, int word)
{
    // The temporary lock ends with this statement, after Disown, and its destructor does the
    // freeing.
    HeldBlock(window, word).Disown();
}

void ReleaseBlock(HLOCAL& field)
{
    HeldBlock(field).Disown();
}
