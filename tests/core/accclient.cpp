#include "core/accclient.h"

namespace accclient {

namespace {

EventLog* Current = nullptr;

VARIANT Self()
{
    VARIANT v;
    v.vt = VT_I4;
    v.lVal = CHILDID_SELF;
    return v;
}

// A text property: its BSTR taken over and freed.
template <typename Get>
std::string TextOf(Get get)
{
    BSTR text = nullptr;
    get(&text);
    std::string s = Narrow(text);
    SysFreeString(text);
    return s;
}

const char* EventName(DWORD event)
{
    switch (event) {
    case EVENT_OBJECT_FOCUS: return "FOCUS";
    case EVENT_OBJECT_STATECHANGE: return "STATE";
    case EVENT_OBJECT_VALUECHANGE: return "VALUE";
    case EVENT_OBJECT_NAMECHANGE: return "NAME";
    case EVENT_OBJECT_SHOW: return "SHOW";
    case EVENT_OBJECT_HIDE: return "HIDE";
    case EVENT_OBJECT_CREATE: return "CREATE";
    case EVENT_OBJECT_DESTROY: return "DESTROY";
    case EVENT_OBJECT_LOCATIONCHANGE: return "LOCATION";
    case EVENT_OBJECT_REORDER: return "REORDER";
    case EVENT_OBJECT_SELECTION: return "SELECTION";
    }
    return "EVENT";
}

}  // namespace

std::string Narrow(BSTR text)
{
    if (!text)
        return {};
    const int n = WideCharToMultiByte(1252, 0, text, static_cast<int>(SysStringLen(text)), nullptr, 0, nullptr,
                                      nullptr);
    std::string s(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(1252, 0, text, static_cast<int>(SysStringLen(text)), &s[0], n, nullptr, nullptr);
    return s;
}

IAccessible* Take(HWND window)
{
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible,
                                          reinterpret_cast<void**>(&object))))
        return nullptr;
    return object;
}

Answers Read(HWND window)
{
    Answers a;
    IAccessible* object = nullptr;
    a.got = AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&object));
    if (FAILED(a.got) || !object)
        return a;
    const VARIANT self = Self();
    VARIANT v;
    v.vt = VT_EMPTY;
    if (SUCCEEDED(object->get_accRole(self, &v)) && v.vt == VT_I4)
        a.role = v.lVal;
    v.vt = VT_EMPTY;
    if (SUCCEEDED(object->get_accState(self, &v)) && v.vt == VT_I4)
        a.state = v.lVal;
    a.name = TextOf([&](BSTR* t) { object->get_accName(self, t); });
    a.shortcut = TextOf([&](BSTR* t) { object->get_accKeyboardShortcut(self, t); });
    a.value = TextOf([&](BSTR* t) { object->get_accValue(self, t); });
    a.action = TextOf([&](BSTR* t) { object->get_accDefaultAction(self, t); });
    a.left = object->Release();
    return a;
}

HRESULT DoDefaultAction(HWND window)
{
    IAccessible* object = Take(window);
    if (!object)
        return E_FAIL;
    const HRESULT hr = object->accDoDefaultAction(Self());
    object->Release();
    return hr;
}

EventLog::EventLog()
{
    Current = this;
    hook_ = SetWinEventHook(EVENT_OBJECT_CREATE, EVENT_OBJECT_VALUECHANGE, nullptr, Proc, GetCurrentProcessId(), 0,
                            WINEVENT_OUTOFCONTEXT);
}

EventLog::~EventLog()
{
    if (hook_)
        UnhookWinEvent(hook_);
    Current = nullptr;
}

void EventLog::Watch(HWND window, const char* name) { watched_.emplace_back(window, name); }

void CALLBACK EventLog::Proc(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    if (!Current)
        return;
    for (const auto& w : Current->watched_)
        if (w.first == window) {
            Current->events_.push_back(Event{event, window, object, child});
            return;
        }
}

std::string EventLog::Text() const
{
    std::string s;
    for (const Event& e : events_) {
        if (!s.empty())
            s += ", ";
        s += EventName(e.event);
        for (const auto& w : watched_)
            if (w.first == e.window) {
                s += ' ';
                s += w.second;
                break;
            }
        if (e.object != OBJID_CLIENT)
            s += " (object " + std::to_string(e.object) + ")";
        if (e.child != CHILDID_SELF)
            s += " (child " + std::to_string(e.child) + ")";
    }
    return s;
}

}  // namespace accclient
