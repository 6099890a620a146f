// The accessible object of the library's windows: see accessible.h.
//
// One object per WM_GETOBJECT request. It holds the system's standard
// client object of the window and hands it whatever the class does not
// describe. oleacc and oleaut32 are loaded on the first request and stay
// loaded; so does this library once it has handed out an object, because a
// client may call it at any time until it lets go.
#include "core/accessible.h"

#include <new>
#include <ole2.h>
#include <oleacc.h>

#include "core/accessibletext.h"
#include "vomex32.h"

namespace {

// Interface ids are compared bit for bit by SameIid, so each must equal the published value
// exactly; one wrong digit and QueryInterface would answer E_NOINTERFACE to a client asking for
// that interface.
constexpr IID kIidUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr IID kIidDispatch = {0x00020400, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr IID kIidEnumVariant = {0x00020404, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr IID kIidOleWindow = {0x00000114, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr IID kIidAccessible = {0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

constexpr UINT kTextCodePage = 1252;
// Serves both as a byte count for the narrow buffers and as a WCHAR count in MakeBstr. Code page
// 1252 turns each byte into one WCHAR, so whatever fits a narrow buffer also fits the wide one.
constexpr int kTextSize = 512;

bool SameIid(REFIID a, const IID& b) { return IsEqualGUID(a, b) != 0; }

// The entry points taken from oleacc and oleaut32 at the first request.
struct OleApi {
    HRESULT(WINAPI* createStdAccessibleObject)(HWND, LONG, REFIID, void**);
    LRESULT(WINAPI* lresultFromObject)(REFIID, WPARAM, LPUNKNOWN);
    BSTR(WINAPI* sysAllocStringLen)(const OLECHAR*, UINT);
};

// Filled in one assignment after all three entry points were found, so it is either complete or
// all null and testing one pointer is enough.
OleApi Api{};
bool ApiTried = false;
// Raised in the constructor and lowered in the destructor of AccessibleObject. Its address also
// tells PinLibrary which module to pin, so it must stay a variable of this library.
LONG LiveObjects = 0;
bool Pinned = false;

// Sets f to null when the module did not load or lacks the name, so a chain of calls stops at the
// first failure. The step through void* converts the generic procedure pointer to F; the type of F
// must match the real export, as nothing checks it.
template <typename F>
bool Take(HMODULE module, const char* name, F& f)
{
    f = reinterpret_cast<F>(reinterpret_cast<void*>(module ? GetProcAddress(module, name) : nullptr));
    return f != nullptr;
}

// Loaded once; a failed attempt is not repeated.
bool LoadApi()
{
    if (!ApiTried) {
        // Set before the attempt, so that a system without these exports pays for the loading once
        // and later requests are refused at once.
        ApiTried = true;
        HMODULE oleacc = LoadLibraryA("oleacc.dll");
        HMODULE oleaut = LoadLibraryA("oleaut32.dll");
        OleApi api{};
        if (Take(oleacc, "CreateStdAccessibleObject", api.createStdAccessibleObject) &&
            Take(oleacc, "LresultFromObject", api.lresultFromObject) &&
            Take(oleaut, "SysAllocStringLen", api.sysAllocStringLen))
            Api = api;
    }
    return Api.lresultFromObject != nullptr;
}

// A client may hold an object past FreeLibrary: from the first object on,
// the library stays in the process.
void PinLibrary()
{
    if (Pinned)
        return;
    HMODULE self = nullptr;
    // FROM_ADDRESS makes the call read its second argument as an address inside the module, not as
    // a name. PIN keeps the module until the process ends, so there is no handle to give back. If
    // the call fails, Pinned stays false and the next object tries again.
    Pinned = GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                                reinterpret_cast<LPCSTR>(&LiveObjects), &self) != 0;
}

// The caller owns the result. The length is passed along, so wide needs no terminator; with n of 0
// or less nothing in wide is read and the string is empty.
BSTR MakeBstr(const char* text, int n)
{
    WCHAR wide[kTextSize];
    const int w = n > 0 ? MultiByteToWideChar(kTextCodePage, 0, text, n, wide, kTextSize) : 0;
    return Api.sysAllocStringLen(wide, static_cast<UINT>(w));
}

// S_OK with the text, S_FALSE and null for none or an empty text.
HRESULT AnswerText(const char* text, int n, BSTR* out)
{
    *out = nullptr;
    if (n <= 0)
        return S_FALSE;
    *out = MakeBstr(text, n);
    return *out ? S_OK : E_OUTOFMEMORY;
}

// A client names the object itself by VT_I4 with CHILDID_SELF. Any other VARIANT means a child,
// and the methods below pass it to the standard object.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

bool IsTextStatic(LONG style)
{
    // The type is a number in the low bits, not a set of flags, so it is compared whole. SS_CENTER
    // is 1, SS_RIGHT 2 and SS_ICON 3: a bit test would take an icon for centred or right-aligned
    // text.
    switch (style & SS_TYPEMASK) {
    case SS_LEFT:
    case SS_CENTER:
    case SS_RIGHT:
    case SS_SIMPLE:
    case SS_LEFTNOWORDWRAP:
        return true;
    }
    return false;
}

// The spoken caption of a window and its mnemonic.
struct Spoken {
    char text[kTextSize];
    accessible::SpokenText shape;
};

// Turns a raw caption into its spoken form; false means nothing is left to say, which sends NameOf
// on to its next source. Callers may pass -1 for "no text": it becomes 0 here, because cast
// directly to size_t it would be a huge length.
bool Speak(const char* raw, int n, bool mnemonics, Spoken& out)
{
    out.shape = accessible::SpeakCaption(raw, n > 0 ? static_cast<size_t>(n) : 0, mnemonics, out.text,
                                         sizeof out.text);
    return out.shape.length > 0;
}

// The nearest window before the control in the dialog's order that is
// shown when the control is (a hidden page's label names its own page's
// controls only).
HWND PrecedingSibling(HWND window)
{
    // Only the window's own style bit is compared, not whether its parents are shown, so a hidden
    // control finds a hidden label. The first match ends the search whatever its class: if an edit
    // field stands between label and control, StaticCaption answers -1 for the field and the label
    // beyond it is not tried.
    const LONG shown = GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE;
    for (HWND w = GetWindow(window, GW_HWNDPREV); w; w = GetWindow(w, GW_HWNDPREV))
        if ((GetWindowLongA(w, GWL_STYLE) & WS_VISIBLE) == shown)
            return w;
    return nullptr;
}

}  // namespace

// Returns the number of characters without the terminator, or -1 for an unusable buffer. size
// includes the terminator, so 512 yields 511 characters at most.
int StoredText(HWND window, char* text, int size)
{
    if (!text || size <= 0)
        return -1;
    // Leaves a valid empty string should the call below copy nothing.
    text[0] = 0;
    // Calls the default procedure directly instead of sending WM_GETTEXT, so the window's own
    // procedure is not asked and the text the system stores comes back.
    return static_cast<int>(DefWindowProcA(window, WM_GETTEXT, static_cast<WPARAM>(size),
                                           reinterpret_cast<LPARAM>(text)));
}

// Returns the caption length, 0 for an empty or still waiting field, or -1 for a window that is no
// text label. mnemonics is written only on the way to reading a caption, so the caller must set it
// beforehand.
int StaticCaption(HWND window, char* text, int size, bool* mnemonics)
{
    char className[16] = {};
    GetClassNameA(window, className, sizeof className);
    const LONG style = GetWindowLongA(window, GWL_STYLE);
    // Window class names ignore case, hence the comparison that does too.
    if (lstrcmpiA(className, "Static") == 0) {
        if (!IsTextStatic(style))
            return -1;
        *mnemonics = !(style & SS_NOPREFIX);
        return StoredText(window, text, size);
    }
    if (lstrcmpiA(className, VOMEX_CLASS_TEXT) == 0) {
        const int n = StoredText(window, text, size);
        // ",NAME": a field waiting for its text.
        if (n > 0 && text[0] == ',')
            return 0;
        // One line without vertical centring is drawn as it is, '&' included.
        *mnemonics = (style & (GTS_SINGLELINE | GTS_VCENTER)) != GTS_SINGLELINE;
        return n;
    }
    return -1;
}

namespace {

// The name of the window: its own caption, or its label's.
bool NameOf(HWND window, const AccessibleKind& kind, Spoken& out)
{
    // Shared by both attempts: a caption that leaves nothing to speak is overwritten by the
    // label's.
    char raw[kTextSize];
    if ((kind.flags & kOwnCaption) && kind.caption) {
        bool mnemonics = (kind.flags & kMnemonics) != 0;
        const int n = kind.caption(window, raw, sizeof raw, &mnemonics);
        if (Speak(raw, n, mnemonics, out))
            return true;
    }
    // Reached also when the window has a caption of its own but it came out empty, so the own
    // caption takes precedence over the label.
    if (kind.flags & kLabelled) {
        if (HWND label = PrecedingSibling(window)) {
            bool mnemonics = false;
            const int n = StaticCaption(label, raw, sizeof raw, &mnemonics);
            if (Speak(raw, n, mnemonics, out))
                return true;
        }
    }
    // Leaves out valid on failure as well; get_accName and get_accKeyboardShortcut ignore the
    // result and rely on length and mnemonic being 0.
    out.text[0] = 0;
    out.shape = accessible::SpokenText{0, 0};
    return false;
}

// Answers for the window itself from kind_ and passes the rest to standard_. The class's own
// answers check in a fixed order: a child, or a question the class does not describe, goes to the
// standard object; then a null result pointer gives E_POINTER; then a window that is gone gives
// E_FAIL. The window is touched only after that, since a client may keep the object longer than
// the window lives.
class AccessibleObject final : public IAccessible, public IOleWindow, public IEnumVARIANT {
public:
    // Takes over the caller's reference to standard without adding one. kind is kept by reference
    // and must outlive the object. The class atom is noted now because a window handle can be
    // reused once its window is destroyed.
    AccessibleObject(HWND window, const AccessibleKind& kind, IAccessible* standard)
        : window_(window), atom_(static_cast<ATOM>(GetClassWord(window, GCW_ATOM))), kind_(kind),
          standard_(standard)
    {
        InterlockedIncrement(&LiveObjects);
    }

    // Placement new on heap memory, matched by the explicit destructor call and HeapFree in
    // Release; plain delete must not be used on it. On null the standard object still belongs to
    // the caller.
    static AccessibleObject* Make(HWND window, const AccessibleKind& kind, IAccessible* standard)
    {
        void* memory = HeapAlloc(GetProcessHeap(), 0, sizeof(AccessibleObject));
        return memory ? new (memory) AccessibleObject(window, kind, standard) : nullptr;
    }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        // Three bases each bring an IUnknown, so a bare cast would be ambiguous. COM identity
        // requires the same pointer for every request for IUnknown; the IAccessible base supplies
        // it, and IDispatch too, from which it derives.
        if (SameIid(iid, kIidUnknown) || SameIid(iid, kIidDispatch) || SameIid(iid, kIidAccessible))
            *out = static_cast<IAccessible*>(this);
        else if (SameIid(iid, kIidOleWindow))
            *out = static_cast<IOleWindow*>(this);
        else if (SameIid(iid, kIidEnumVariant) && StandardEnum())
            *out = static_cast<IEnumVARIANT*>(this);
        // Null either for an unknown id or because the standard object offers no enumerator.
        if (!*out)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // Kept in a local: once the count reaches 0 the members are gone, and the return below
        // must not read them.
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) {
            this->~AccessibleObject();
            HeapFree(GetProcessHeap(), 0, this);
        }
        return static_cast<ULONG>(left);
    }

    // IDispatch: no type information; clients call the methods directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        if (!count)
            return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override
    {
        if (info)
            *info = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }

    // IAccessible: the class's answers for the client object itself.
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        if (!IsSelf(child))
            return standard_->get_accRole(child, role);
        if (!role)
            return E_POINTER;
        if (!Alive())
            return E_FAIL;
        role->vt = VT_I4;
        // A role function takes precedence over the fixed role, for classes whose role depends on
        // the window.
        role->lVal = kind_.roleOf ? kind_.roleOf(window_) : kind_.role;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        if (!IsSelf(child) || !Named())
            return standard_->get_accName(child, name);
        if (!name)
            return E_POINTER;
        if (!Alive())
            return E_FAIL;
        Spoken spoken;
        // The result can be ignored: without a name the length is 0 and AnswerText gives S_FALSE
        // with a null string.
        NameOf(window_, kind_, spoken);
        return AnswerText(spoken.text, static_cast<int>(spoken.shape.length), name);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        if (!IsSelf(child) || !Named())
            return standard_->get_accKeyboardShortcut(child, shortcut);
        if (!shortcut)
            return E_POINTER;
        if (!Alive())
            return E_FAIL;
        Spoken spoken;
        // Goes through the same search as the name, so a control named by its label also reports
        // the label's mnemonic.
        NameOf(window_, kind_, spoken);
        if (!spoken.shape.mnemonic)
            return AnswerText("", 0, shortcut);
        // Not terminated; sizeof gives the exact count. Mnemonic S makes the 5 characters Alt+S.
        const char text[] = {'A', 'l', 't', '+', spoken.shape.mnemonic};
        return AnswerText(text, sizeof text, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        if (!IsSelf(child))
            return standard_->get_accState(child, state);
        if (!state)
            return E_POINTER;
        if (!Alive())
            return E_FAIL;
        VARIANT standard;
        standard.vt = VT_EMPTY;
        // Stays 0 if the standard object fails or answers with another type; the class's own bits
        // are still added and the call succeeds.
        LONG bits = 0;
        if (SUCCEEDED(standard_->get_accState(child, &standard)) && standard.vt == VT_I4)
            bits = standard.lVal;
        // Must come after the standard bits are read, since it takes focus bits away from them.
        if (kind_.flags & kNeverFocused)
            bits &= ~(STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED);
        if (kind_.flags & kReadOnly)
            bits |= STATE_SYSTEM_READONLY;
        // Can only add bits. It runs last, so a bit it returns stands even if it was cleared
        // above.
        if (kind_.state)
            bits |= static_cast<LONG>(kind_.state(window_));
        state->vt = VT_I4;
        state->lVal = bits;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        if (!IsSelf(child) || !kind_.value)
            return standard_->get_accValue(child, value);
        if (!value)
            return E_POINTER;
        if (!Alive())
            return E_FAIL;
        char text[kTextSize];
        // The buffer is filled while the arguments are evaluated, before AnswerText reads it. A
        // count of 0 or less means no value and gives S_FALSE.
        return AnswerText(text, kind_.value(window_, text, sizeof text), value);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        if (!IsSelf(child) || !kind_.action)
            return standard_->get_accDefaultAction(child, action);
        if (!action)
            return E_POINTER;
        if (!Alive())
            return E_FAIL;
        const char* text = kind_.action(window_);
        // A null text means no action at the moment: lstrlenA is skipped and the answer is
        // S_FALSE.
        return AnswerText(text, text ? lstrlenA(text) : 0, action);
    }
    // Clicks as the space bar does, posted: a click that opens a dialog must
    // not hold the client's call.
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        if (!IsSelf(child) || !kind_.action)
            return standard_->accDoDefaultAction(child);
        if (!Alive())
            return E_FAIL;
        // The same null that get_accDefaultAction reports as no action; nothing is posted then.
        if (!kind_.action(window_))
            return DISP_E_MEMBERNOTFOUND;
        // S_OK says only that the click was queued, not that it was carried out.
        return PostMessageA(window_, BM_CLICK, 0, 0) ? S_OK : E_FAIL;
    }

    // IAccessible: the standard object's answers.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return standard_->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override { return standard_->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override
    {
        return standard_->get_accChild(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override
    {
        return standard_->get_accDescription(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* text) override { return standard_->get_accHelp(child, text); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override
    {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override { return standard_->get_accFocus(focus); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override
    {
        return standard_->get_accSelection(selection);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override { return standard_->accSelect(flags, child); }
    HRESULT STDMETHODCALLTYPE accLocation(long* x, long* y, long* cx, long* cy, VARIANT child) override
    {
        return standard_->accLocation(x, y, cx, cy, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override
    {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override
    {
        return standard_->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override { return standard_->put_accName(child, name); }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return standard_->put_accValue(child, value);
    }

    // IOleWindow
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override
    {
        if (!window)
            return E_POINTER;
        *window = window_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IEnumVARIANT: the standard object's children (child windows).
    HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* items, ULONG* fetched) override
    {
        // enum_ needs no check in these four methods: QueryInterface hands out the IEnumVARIANT
        // pointer only after StandardEnum has filled it. The position is one per object, so
        // clients enumerating through the same object share it.
        return enum_->Next(count, items, fetched);
    }
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override { return enum_->Skip(count); }
    HRESULT STDMETHODCALLTYPE Reset() override { return enum_->Reset(); }
    // The copy is the standard enumerator's own clone, not another AccessibleObject.
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** copy) override { return enum_->Clone(copy); }

private:
    // Private, so that objects end only through Release and cannot be placed on the stack or
    // deleted.
    ~AccessibleObject()
    {
        // Null unless a client has asked for the enumerator.
        if (enum_)
            enum_->Release();
        standard_->Release();
        InterlockedDecrement(&LiveObjects);
    }

    // The window is still there and of the class that made the object.
    bool Alive() const { return IsWindow(window_) && GetClassWord(window_, GCW_ATOM) == atom_; }
    // With neither flag the standard object answers for both name and shortcut.
    bool Named() const { return (kind_.flags & (kOwnCaption | kLabelled)) != 0; }

    // Fetches the enumerator at the first request and keeps its reference until the destructor. A
    // failed request leaves null and is tried again next time.
    bool StandardEnum()
    {
        if (!enum_)
            standard_->QueryInterface(kIidEnumVariant, reinterpret_cast<void**>(&enum_));
        return enum_ != nullptr;
    }

    // Starts at 1, the maker's reference, which ServeAccessible gives up at the end.
    LONG references_ = 1;
    HWND window_;
    ATOM atom_;
    const AccessibleKind& kind_;
    IAccessible* standard_;
    IEnumVARIANT* enum_ = nullptr;
};

}  // namespace

// Returns the value to answer WM_GETOBJECT with, or 0 when the request is not for the client
// object or a step fails. OBJID_CLIENT is -4, that is 0xFFFFFFFC; should a 64-bit lParam arrive as
// 0x00000000FFFFFFFC, comparing it whole would miss, while cutting it to 32 bits gives -4 again.
LRESULT ServeAccessible(HWND window, WPARAM wParam, LPARAM lParam, const AccessibleKind& kind)
{
    // The object id is a 32-bit value, whatever the width of lParam.
    if (static_cast<LONG>(static_cast<DWORD>(lParam)) != OBJID_CLIENT || !LoadApi())
        return 0;
    IAccessible* standard = nullptr;
    if (FAILED(Api.createStdAccessibleObject(window, OBJID_CLIENT, kIidAccessible,
                                             reinterpret_cast<void**>(&standard))) ||
        !standard)
        return 0;
    AccessibleObject* object = AccessibleObject::Make(window, kind, standard);
    if (!object) {
        // The object was not made, so nobody else holds this reference; on success the object's
        // destructor releases it.
        standard->Release();
        return 0;
    }
    // Before the object is handed out, because from then on a client may call into this library's
    // code.
    PinLibrary();
    const LRESULT result = Api.lresultFromObject(kIidAccessible, wParam, static_cast<IAccessible*>(object));
    // Gives up the maker's reference. A successful LresultFromObject holds one of its own; if it
    // failed, this call destroys the object and with it the standard one.
    object->Release();
    // Failure codes are negative and become 0, like the refusals above.
    return result > 0 ? result : 0;
}

LONG LiveAccessibleObjects() { return LiveObjects; }
