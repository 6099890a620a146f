// Accessibility (MSAA): the accessible object that every class of the
// library serves for its client area on WM_GETOBJECT, and the events that
// tell clients about changes.
//
// Each class describes its windows with one AccessibleKind; the object asks
// it for role, name, state, value and default action and leaves the rest
// (location, navigation, parent, children, focus, hit testing) to the
// system's standard object for the window. oleacc.dll and oleaut32.dll are
// loaded at the first request, so an application that never asks pays
// nothing and the library imports no more DLLs than before.
//
//     case WM_GETOBJECT:
//         if (LRESULT r = ServeAccessible(window, wParam, lParam, kButtonKind))
//             return r;
//         break;  // the default processing: the system's own object
#ifndef VOMEX_CORE_ACCESSIBLE_H
#define VOMEX_CORE_ACCESSIBLE_H

#include <windows.h>
#include <oleacc.h>

// How the name is found. Without kOwnCaption (or with an empty caption) and
// with kLabelled, the name is the text of the label in front of the control.
enum AccessibleFlags : unsigned {
    kOwnCaption = 1u,  // caption() gives the control's own caption
    kMnemonics = 2u,   // the caption's '&' marks a mnemonic (Alt+key)
    kLabelled = 4u,    // a static or GTEXT just before it in the dialog names it
    kNeverFocused = 8u,  // takes no focus: not focusable
    kReadOnly = 16u,     // shows what it is given: read-only
};

// What a class tells about one of its windows. Texts are Windows-1252; the
// routines return the length written (terminated, cut to size - 1) or -1
// for "none". Null members: the standard object's answer.
struct AccessibleKind {
    LONG role;                    // ROLE_SYSTEM_...
    LONG (*roleOf)(HWND window);  // instead, when the role depends on the style
    unsigned flags;
    // The caption; *mnemonics comes preset from kMnemonics and may be changed.
    int (*caption)(HWND window, char* text, int size, bool* mnemonics);
    DWORD (*state)(HWND window);  // the class's own STATE_SYSTEM_ bits
    int (*value)(HWND window, char* text, int size);
    // The default action; null (or a null answer): none. The action itself
    // is a posted BM_CLICK.
    const char* (*action)(HWND window);
};

// The answer to WM_GETOBJECT: for OBJID_CLIENT the class's accessible
// object (LresultFromObject), else 0. 0 also when oleacc cannot be loaded
// or the object not made; the caller then does the default processing.
LRESULT ServeAccessible(HWND window, WPARAM wParam, LPARAM lParam, const AccessibleKind& kind);

// Tells clients that something of the control's client object changed:
// EVENT_OBJECT_FOCUS, _STATECHANGE, _VALUECHANGE, _NAMECHANGE.
inline void NotifyAccessible(DWORD event, HWND window)
{
    NotifyWinEvent(event, window, OBJID_CLIENT, CHILDID_SELF);
}

// EVENT_OBJECT_STATECHANGE when the class's own state bits differ.
inline void NotifyStateChange(HWND window, DWORD before, DWORD after)
{
    if (before != after)
        NotifyAccessible(EVENT_OBJECT_STATECHANGE, window);
}

// The window text as stored, whatever the class's WM_GETTEXT answers
// (a hidden button reports its mnemonic mark as '$').
int StoredText(HWND window, char* text, int size);

// The default actions of the button classes (Windows-1252).
constexpr char kActionPress[] = "Dr\xFC" "cken";
constexpr char kActionCheck[] = "Aktivieren";
constexpr char kActionUncheck[] = "Deaktivieren";
constexpr char kActionSwitch[] = "Umschalten";

// The stored window text as the caption (AccessibleKind::caption).
inline int StoredCaption(HWND window, char* text, int size, bool*) { return StoredText(window, text, size); }
// No caption and no name.
inline int NoCaption(HWND, char*, int, bool*) { return -1; }

// The caption of a static text window ("Static" of a text style, GTEXT)
// and whether its '&' marks a mnemonic; -1 for any other window. A GTEXT
// that still holds its ",NAME" creation text has none (0).
int StaticCaption(HWND window, char* text, int size, bool* mnemonics);

// Accessible objects handed out and not yet released by every client.
LONG LiveAccessibleObjects();

#endif
