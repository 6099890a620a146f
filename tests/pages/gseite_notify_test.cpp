// What an application may do inside the page switcher's notifications and
// page procedures: destroy the switcher or the parent window, also while the
// switcher is being created, and remove pages. Afterwards the process heap
// is sound, every block the switcher held is freed exactly once, nothing is
// written into memory it gave back, and the pages that remain are whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "pageprobe.h"
#include "support/fixtures.h"

namespace {

using probe::PageParent;
using namespace probe::common;

WPARAM Module() { return reinterpret_cast<WPARAM>(GetModuleHandleA(nullptr)); }
bool HeapIsSound() { return HeapValidate(GetProcessHeap(), 0, nullptr) != FALSE; }

// The local blocks a switcher holds: its data block, the page records and
// their text blocks, each with its size.
struct Owned {
    std::vector<std::pair<HLOCAL, SIZE_T>> blocks;

    static Owned Of(HWND switcher)
    {
        Owned o;
        auto add = [&o](HLOCAL h) {
            if (h)
                o.blocks.push_back({h, LocalSize(h)});
        };
        add(reinterpret_cast<HLOCAL>(GetWindowLongPtrA(switcher, kSwitchDataWord)));
        const SwitchData s = probe::Data(switcher);
        for (int i = 0; i < kMaxPages; ++i) {
            add(s.pageRecords[i]);
            if (s.pageRecords[i])
                add(probe::PageOf(switcher, i).record.textBlock);
        }
        return o;
    }
};

// Blocks of the sizes the switcher gave back, taken right after it did:
// the heap hands out the memory (and often the handles) just freed. Filled
// with a pattern and locked once, they show any later write into freed
// memory and any unlock of a handle the switcher no longer owns.
class FreshBlocks {
public:
    static constexpr unsigned char kFill = 0xA5;
    void Take(const Owned& like)
    {
        for (const auto& b : like.blocks) {
            HLOCAL h = LocalAlloc(LMEM_MOVEABLE, b.second);
            if (!h)
                continue;
            std::memset(LocalLock(h), kFill, b.second);
            blocks_.push_back({h, b.second});
        }
    }
    ::testing::AssertionResult Untouched() const
    {
        for (const auto& b : blocks_) {
            const UINT locks = LocalFlags(b.first) & LMEM_LOCKCOUNT;
            if (locks != 1)
                return ::testing::AssertionFailure() << "a fresh block's lock count is " << locks;
            auto* p = static_cast<const unsigned char*>(LocalLock(b.first));
            const bool same = std::all_of(p, p + b.second, [](unsigned char c) { return c == kFill; });
            LocalUnlock(b.first);
            if (!same)
                return ::testing::AssertionFailure() << "a fresh block of " << b.second << " bytes was written";
        }
        return ::testing::AssertionSuccess();
    }
    bool Holds(HLOCAL h) const
    {
        return std::any_of(blocks_.begin(), blocks_.end(), [h](const auto& b) { return b.first == h; });
    }
    ~FreshBlocks()
    {
        for (const auto& b : blocks_) {
            LocalUnlock(b.first);
            LocalFree(b.first);
        }
    }

private:
    std::vector<std::pair<HLOCAL, SIZE_T>> blocks_;
};

// Every block the switcher held is gone (a fresh block may have its handle).
::testing::AssertionResult AllFreed(const Owned& owned, const FreshBlocks& fresh)
{
    for (const auto& b : owned.blocks)
        if (!fresh.Holds(b.first) && LocalFlags(b.first) != LMEM_INVALID_HANDLE)
            return ::testing::AssertionFailure() << "a block of " << b.second << " bytes is still there";
    return ::testing::AssertionSuccess();
}

// ------------------------------------------------- destroying the switcher

enum class Trigger {
    Create,          // the window text names the pages
    AddPages,        // GSM_ADDPAGES "SEITEA+SEITEB"
    Select,          // GSM_SELECTPAGE 1
    TabClick,        // GSM_TABCLICKED with the tab of page 2
    RemoveOther,     // GSM_REMOVEPAGE 1 while page 0 is shown
    RemoveCurrent,   // page 1 shown, GSM_REMOVEPAGE 1
    RemoveInFront,   // page 1 shown, GSM_REMOVEPAGE 0
    FocusHidden,     // WM_NEXTDLGCTL to a control of page 2 (the hook)
};

enum class Victim { Switcher, Parent };
enum class Actor { Parent, PageProcedure };

struct DestroyCase {
    const char* what;
    Trigger trigger;
    WORD code;          // the notification inside which it happens
    LPARAM value;       // and its lParam
    Victim victim;
    Actor actor;
    Notes notes;        // what the parent is told in all
};

// A page procedure acting for the test on the parent's WM_COMMAND.
std::function<void(WPARAM, LPARAM)> PageProcAction;
LRESULT CALLBACK ActingPageProc(HWND, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && PageProcAction)
        PageProcAction(wParam, lParam);
    return 0;
}

class GseiteNotify : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The first switcher of the process loads what stays for good.
        PageParent warm;
        DestroyWindow(probe::CreateSwitcher(warm.hwnd(), "ERSTE+ZWEITE+SEITEA+SEITEB", GSS_HOOKPARENT));
    }
    void TearDown() override { PageProcAction = nullptr; }
};

TEST_F(GseiteNotify, DestroyingTheSwitcherInsideANotification)
{
    const Notes create3 = {{kAdded, 0}, {kAdded, 1}, {kAdded, 2}};
    const DestroyCase cases[] = {
        {"first page added at creation", Trigger::Create, kAdded, 0, Victim::Switcher, Actor::Parent, {{kAdded, 0}}},
        {"second page added at creation", Trigger::Create, kAdded, 1, Victim::Switcher, Actor::Parent,
         {{kAdded, 0}, {kAdded, 1}}},
        {"last page added at creation", Trigger::Create, kAdded, 2, Victim::Switcher, Actor::Parent, create3},
        {"parent closes at creation", Trigger::Create, kAdded, 1, Victim::Parent, Actor::Parent,
         {{kAdded, 0}, {kAdded, 1}}},
        {"page added later", Trigger::AddPages, kAdded, 3, Victim::Switcher, Actor::Parent, {{kAdded, 3}}},
        {"page added later, by a page procedure", Trigger::AddPages, kAdded, 3, Victim::Switcher,
         Actor::PageProcedure, {{kAdded, 3}}},
        {"page selected", Trigger::Select, kChanged, 1, Victim::Switcher, Actor::Parent, {{kChanged, 1}}},
        {"page selected, parent closes", Trigger::Select, kChanged, 1, Victim::Parent, Actor::Parent,
         {{kChanged, 1}}},
        {"page selected, by a page procedure", Trigger::Select, kChanged, 1, Victim::Switcher,
         Actor::PageProcedure, {{kChanged, 1}}},
        {"tab clicked", Trigger::TabClick, kChanged, 2, Victim::Switcher, Actor::Parent, {{kChanged, 2}}},
        {"other page removed", Trigger::RemoveOther, kRemoved, 1, Victim::Switcher, Actor::Parent,
         {{kRemoved, 1}}},
        {"other page removed, parent closes", Trigger::RemoveOther, kRemoved, 1, Victim::Parent, Actor::Parent,
         {{kRemoved, 1}}},
        {"other page removed, by a page procedure", Trigger::RemoveOther, kRemoved, 1, Victim::Switcher,
         Actor::PageProcedure, {{kRemoved, 1}}},
        {"current page removed", Trigger::RemoveCurrent, kRemoved, 1, Victim::Switcher, Actor::Parent,
         {{kRemoved, 1}}},
        {"page 0 shown after removing the current one", Trigger::RemoveCurrent, kChanged, 0, Victim::Switcher,
         Actor::Parent, {{kRemoved, 1}, {kChanged, 0}}},
        {"page 0 shown after removing the current one, parent closes", Trigger::RemoveCurrent, kChanged, 0,
         Victim::Parent, Actor::Parent, {{kRemoved, 1}, {kChanged, 0}}},
        {"page shown after removing one in front", Trigger::RemoveInFront, kChanged, 1, Victim::Switcher,
         Actor::PageProcedure, {{kRemoved, 2}, {kChanged, 1}}},
        {"hidden page brought up for the focus", Trigger::FocusHidden, kChanged, 2, Victim::Switcher,
         Actor::Parent, {{kChanged, 2}}},
        {"hidden page brought up for the focus, by a page procedure", Trigger::FocusHidden, kChanged, 2,
         Victim::Switcher, Actor::PageProcedure, {{kChanged, 2}}},
    };
    for (const DestroyCase& c : cases) {
        SCOPED_TRACE(c.what);
        const testbed::GdiObjectCount gdi;
        auto parent = std::make_unique<PageParent>();
        HWND parentWindow = parent->hwnd();
        const bool creating = c.trigger == Trigger::Create;
        HWND sw = creating ? nullptr : probe::CreateSwitcher(parentWindow, "ERSTE+ZWEITE+SEITEA", GSS_HOOKPARENT);
        if (!creating) {
            ASSERT_NE(sw, nullptr);
            if (c.trigger == Trigger::RemoveInFront || c.trigger == Trigger::RemoveCurrent)
                SendMessageA(sw, GSM_SELECTPAGE, 0, 1);
            // On the page that none of the triggers removes.
            if (c.actor == Actor::PageProcedure) {
                PageProcInfo info{ActingPageProc, 0, Name("SEITEA")};
                SendMessageA(sw, GSM_SETPAGEPROC, 0, reinterpret_cast<LPARAM>(&info));
            }
        }
        parent->Clear();

        Owned owned;
        FreshBlocks fresh;
        bool acted = false;
        auto act = [&](WPARAM wParam, LPARAM lParam) {
            if (acted || LOWORD(wParam) != kId || HIWORD(wParam) != c.code || lParam != c.value)
                return;
            acted = true;
            HWND self = GetDlgItem(parentWindow, kId);
            owned = Owned::Of(self);
            DestroyWindow(c.victim == Victim::Parent ? parentWindow : self);
            fresh.Take(owned);
        };
        (c.actor == Actor::Parent ? parent->onCommand : PageProcAction) = act;

        switch (c.trigger) {
        case Trigger::Create:
            sw = probe::CreateSwitcher(parentWindow, "ERSTE+ZWEITE+SEITEA", GSS_HOOKPARENT);
            EXPECT_EQ(sw, nullptr) << "the switcher did not survive its creation";
            break;
        case Trigger::AddPages:
            SendMessageA(sw, GSM_ADDPAGES, Module(), Name("SEITEB+SEITEC"));
            break;
        case Trigger::Select:
            SendMessageA(sw, GSM_SELECTPAGE, 0, 1);
            break;
        case Trigger::TabClick:
            SendMessageA(sw, GSM_TABCLICKED, reinterpret_cast<WPARAM>(probe::Data(sw).tabs[2]), 0);
            break;
        case Trigger::RemoveOther:
            SendMessageA(sw, GSM_REMOVEPAGE, 0, 1);
            break;
        case Trigger::RemoveCurrent:
            SendMessageA(sw, GSM_REMOVEPAGE, 0, 1);
            break;
        case Trigger::RemoveInFront:
            SendMessageA(sw, GSM_REMOVEPAGE, 0, 0);
            break;
        case Trigger::FocusHidden:
            SendMessageA(parentWindow, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(parentWindow, 401)), TRUE);
            break;
        }
        ASSERT_TRUE(acted);
        EXPECT_FALSE(IsWindow(GetDlgItem(parentWindow, kId)));
        EXPECT_TRUE(HeapIsSound());
        EXPECT_TRUE(fresh.Untouched());
        EXPECT_TRUE(AllFreed(owned, fresh));
        EXPECT_EQ(parent->Notes(), c.notes);
        if (c.victim == Victim::Switcher) {
            // The parent's redrawing is on again whatever happened inside.
            const auto redraws = parent->Redraws();
            EXPECT_EQ(std::count(redraws.begin(), redraws.end(), FALSE),
                      std::count(redraws.begin(), redraws.end(), TRUE));
            // And it still works, its procedure given back.
            parent->Clear();
            SendMessageA(parentWindow, WM_COMMAND, MAKEWPARAM(7, 0), 0);
            EXPECT_EQ(parent->sent.size(), 1u);
        }
        parent->onCommand = nullptr;
        PageProcAction = nullptr;
        parent.reset();
        EXPECT_EQ(gdi.Added(), 0);
        EXPECT_TRUE(HeapIsSound());
    }
}

// ------------------------------------------------ removing pages inside

// The pages of SEITEA+SEITEB+SEITEC+SEITED: their names, tab captions and
// control identifiers.
struct PageInfo {
    const char* name;
    const char* caption;
    std::vector<int> ids;
};
const PageInfo kPages[] = {
    {"SEITEA", "A", {401}}, {"SEITEB", "B", {402}}, {"SEITEC", "C", {403, 413}}, {"SEITED", "D", {404}}};

const PageInfo& InfoOf(const std::string& name)
{
    for (const PageInfo& p : kPages)
        if (name == p.name)
            return p;
    return kPages[0];
}

struct InsideCase {
    const char* what;
    int shown;                 // selected before
    bool remove;               // what starts it: GSM_REMOVEPAGE, else GSM_SELECTPAGE
    int index;                 // of it
    WORD code;                 // the first notice of this code: the application acts
    std::vector<LPARAM> inner; // pages it removes there, one after the other
    std::vector<const char*> left;
    const char* showsNow;
    Notes notes;
};

TEST_F(GseiteNotify, RemovingPagesInsideANotification)
{
    const InsideCase cases[] = {
        {"remove B, inside A", 0, true, 1, kRemoved, {0}, {"SEITEC", "SEITED"}, "SEITEC",
         {{kRemoved, 1}, {kRemoved, 1}}},
        {"remove B, inside A and then B itself", 0, true, 1, kRemoved, {0, 0}, {"SEITEC", "SEITED"}, "SEITEC",
         {{kRemoved, 1}, {kRemoved, 1}, {kRemoved, 0}}},
        {"remove B, inside C behind it", 0, true, 1, kRemoved, {2}, {"SEITEA", "SEITED"}, "SEITEA",
         {{kRemoved, 1}, {kRemoved, 2}}},
        {"remove the current B, inside B itself", 1, true, 1, kRemoved, {1}, {"SEITEA", "SEITEC", "SEITED"},
         "SEITEA", {{kRemoved, 1}, {kRemoved, 0}, {kChanged, 0}}},
        {"remove A, inside D by name", 0, true, 0, kRemoved, {Name("SEITED")}, {"SEITEB", "SEITEC"}, "SEITEB",
         {{kRemoved, 1}, {kRemoved, 1}}},
        {"remove D, inside B and C", 0, true, 3, kRemoved, {1, 1}, {"SEITEA"}, "SEITEA",
         {{kRemoved, 1}, {kRemoved, 1}, {kRemoved, 2}}},
        {"remove B in front of C, inside the change A", 2, true, 1, kChanged, {0}, {"SEITEC", "SEITED"}, "SEITED",
         {{kRemoved, 1}, {kChanged, 2}, {kRemoved, 1}}},
        {"select B, inside the change A", 0, false, 1, kChanged, {0}, {"SEITEB", "SEITEC", "SEITED"}, "SEITEC",
         {{kChanged, 1}, {kRemoved, 1}, {kChanged, 1}}},
        {"select B, inside the change B itself", 0, false, 1, kChanged, {1}, {"SEITEA", "SEITEC", "SEITED"},
         "SEITEA", {{kChanged, 1}, {kRemoved, 1}, {kChanged, 0}}},
        {"select D, inside the change all others", 0, false, 3, kChanged, {0, 0, 0}, {"SEITED"}, "SEITED",
         {{kChanged, 3}, {kRemoved, 1}, {kRemoved, 1}, {kRemoved, 2}}},
    };
    for (const InsideCase& c : cases) {
        SCOPED_TRACE(c.what);
        PageParent parent;
        HWND sw = probe::CreateSwitcher(parent.hwnd(), "SEITEA+SEITEB+SEITEC+SEITED");
        ASSERT_EQ(SendMessageA(sw, GSM_GETPAGECOUNT, 0, 0), 4);
        SendMessageA(sw, GSM_SELECTPAGE, 0, c.shown);
        std::vector<HLOCAL> records;
        for (int i = 0; i < 4; ++i)
            records.push_back(probe::Data(sw).pageRecords[i]);
        parent.Clear();
        bool acted = false;
        parent.onCommand = [&](WPARAM wParam, LPARAM) {
            if (acted || LOWORD(wParam) != kId || HIWORD(wParam) != c.code)
                return;
            acted = true;
            for (LPARAM page : c.inner)
                SendMessageA(sw, GSM_REMOVEPAGE, 0, page);
        };
        SendMessageA(sw, c.remove ? GSM_REMOVEPAGE : GSM_SELECTPAGE, 0, c.index);
        parent.onCommand = nullptr;
        ASSERT_TRUE(acted);
        EXPECT_EQ(parent.Notes(), c.notes);
        EXPECT_TRUE(HeapIsSound());

        // Exactly the pages left, in order, each whole: its record, its
        // controls, its tab; the pages gone have none of these any more.
        const SwitchData s = probe::Data(sw);
        ASSERT_EQ(s.pageCount, static_cast<LONG>(c.left.size()));
        std::vector<int> kept;
        for (size_t i = 0; i < c.left.size(); ++i) {
            SCOPED_TRACE(c.left[i]);
            const PageInfo& info = InfoOf(c.left[i]);
            EXPECT_STREQ(s.pageNames[i], info.name);
            const probe::Page page = probe::PageOf(sw, static_cast<int>(i));
            ASSERT_TRUE(page.present);
            ASSERT_EQ(page.windows.size(), info.ids.size());
            const bool shown = std::string(c.showsNow) == info.name;
            for (size_t k = 0; k < info.ids.size(); ++k) {
                HWND w = GetDlgItem(parent.hwnd(), info.ids[k]);
                EXPECT_EQ(page.windows[k], w);
                EXPECT_EQ(Visible(w), shown) << info.ids[k];
                kept.push_back(info.ids[k]);
            }
            ASSERT_TRUE(IsWindow(s.tabs[i]));
            EXPECT_EQ(probe::TextOf(s.tabs[i]), info.caption);
            EXPECT_EQ(SendMessageA(s.tabs[i], BM_GETCHECK, 0, 0), shown ? 1 : 0);
            if (shown) {
                EXPECT_EQ(s.currentPage, static_cast<LONG>(i));
            }
        }
        for (size_t i = c.left.size(); i < kMaxPages; ++i) {
            EXPECT_EQ(s.pageRecords[i], nullptr);
            EXPECT_EQ(s.tabs[i], nullptr);
        }
        for (const PageInfo& p : kPages)
            for (int id : p.ids)
                if (std::find(kept.begin(), kept.end(), id) == kept.end()) {
                    EXPECT_EQ(GetDlgItem(parent.hwnd(), id), nullptr) << id;
                }
        int tabs = 0;
        for (HWND w : probe::Children(parent.hwnd()))
            tabs += probe::ClassOf(w) == "VOCHECK";
        EXPECT_EQ(tabs, static_cast<int>(c.left.size()));
        // The records of the pages gone are freed, the others kept.
        for (HLOCAL r : records) {
            const bool listed = std::find(s.pageRecords, s.pageRecords + kMaxPages, r) != s.pageRecords + kMaxPages;
            EXPECT_EQ(LocalFlags(r) != LMEM_INVALID_HANDLE, listed);
        }
        // The parent's redrawing is on again.
        const auto redraws = parent.Redraws();
        ASSERT_FALSE(redraws.empty());
        EXPECT_EQ(redraws.back(), static_cast<WPARAM>(TRUE));
        // The switcher goes on working with what is left.
        if (s.pageCount > 1) {
            SendMessageA(sw, GSM_SELECTPAGE, 0, s.currentPage == 0 ? 1 : 0);
            EXPECT_NE(SendMessageA(sw, GSM_GETCURPAGE, 0, 0), s.currentPage);
        }
        DestroyWindow(sw);
        EXPECT_TRUE(HeapIsSound());
    }
}

// With the destroy flag set in its data block, destroying the switcher
// destroys the page controls and tells the parent page by page; the parent
// may remove pages or destroy the switcher once more inside.
TEST_F(GseiteNotify, ActingWhileTheSwitcherDestroysItsPages)
{
    struct Case {
        const char* what;
        bool destroyAgain;  // else: remove page 1
        Notes notes;
    };
    const Case cases[] = {
        {"a page removed inside", false, {{kRemoved, 2}, {kRemoved, 1}, {kRemoved, 1}}},
        // The second destruction finds the first page still listed, its
        // controls gone: it is announced again with none.
        {"destroyed once more inside", true, {{kRemoved, 2}, {kRemoved, 0}, {kRemoved, 1}, {kRemoved, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const testbed::GdiObjectCount gdi;
        auto parent = std::make_unique<PageParent>();
        HWND sw = probe::CreateSwitcher(parent->hwnd(), "ERSTE+ZWEITE+SEITEA", GSS_HOOKPARENT);
        const LONG_PTR original = GetWindowLongPtrA(sw, kHookedProcWord);
        HLOCAL block = reinterpret_cast<HLOCAL>(GetWindowLongPtrA(sw, kSwitchDataWord));
        auto* data = static_cast<SwitchData*>(LocalLock(block));
        ASSERT_NE(data, nullptr);
        data->destroyFlag = 1;
        LocalUnlock(block);
        const Owned owned = Owned::Of(sw);
        parent->Clear();
        bool acted = false;
        FreshBlocks fresh;
        parent->onCommand = [&](WPARAM wParam, LPARAM) {
            if (acted || HIWORD(wParam) != kRemoved)
                return;
            acted = true;
            if (c.destroyAgain)
                DestroyWindow(sw);
            else
                SendMessageA(sw, GSM_REMOVEPAGE, 0, 1);
            fresh.Take(owned);
        };
        DestroyWindow(sw);
        parent->onCommand = nullptr;
        EXPECT_TRUE(acted);
        EXPECT_FALSE(IsWindow(sw));
        EXPECT_EQ(parent->Notes(), c.notes);
        for (int id : {101, 102, 201, 401})
            EXPECT_EQ(GetDlgItem(parent->hwnd(), id), nullptr) << id;
        EXPECT_EQ(GetWindowLongPtrA(parent->hwnd(), GWLP_WNDPROC), original);
        EXPECT_TRUE(HeapIsSound());
        EXPECT_TRUE(fresh.Untouched());
        EXPECT_TRUE(AllFreed(owned, fresh));
        parent.reset();
        EXPECT_EQ(gdi.Added(), 0);
    }
}

}  // namespace
