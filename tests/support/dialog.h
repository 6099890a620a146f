// A real modeless dialog for tests: built from a dialog template in memory
// (or a template resource), shown in the foreground, driven through its own
// message loop with IsDialogMessage, by messages as the loop gets them from
// the keyboard or by real input (SendInput). Its dialog procedure records
// WM_COMMAND and BWM_FOCUSNOTIFY.
//
//   testbed::DialogTemplate t("Test", 200, 80);
//   t.Add("EDIT", "", 10, 5, 5, 80, 12, WS_BORDER | WS_TABSTOP);
//   t.Add(VOMEX_CLASS_BUTTON, "OK,OKFELD", IDOK, 5, 40, 50, 20, BS_DEFPUSHBUTTON | WS_TABSTOP);
//   testbed::Dialog dialog(t);
//   dialog.Key(VK_RETURN);
//   EXPECT_EQ(dialog.Commands().size(), 1u);
#ifndef VOMEX_TESTS_DIALOG_H
#define VOMEX_TESTS_DIALOG_H

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "support/testbed.h"

namespace testbed {

// A DLGTEMPLATE with its items, in dialog units, texts in Windows-1252.
class DialogTemplate {
public:
    static constexpr DWORD kStyle = DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    // className null: the system's dialog class.
    DialogTemplate(const char* title, int cx, int cy, DWORD style = kStyle,
                   const char* className = nullptr, const char* face = "MS Shell Dlg",
                   WORD points = 8);
    // WS_CHILD and WS_VISIBLE are added to the style.
    DialogTemplate& Add(const char* className, const char* text, WORD id, int x, int y, int cx,
                        int cy, DWORD style = WS_TABSTOP, DWORD exStyle = 0);
    const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    void Text(const char* text);
    void Align();
    std::vector<WORD> words_;
};

class Dialog {
public:
    // Extra handling in front of the recording dialog procedure; a non-zero
    // result ends the message there.
    using Handler = std::function<INT_PTR(HWND, UINT, WPARAM, LPARAM)>;

    explicit Dialog(const DialogTemplate& t, Handler handler = nullptr, HWND owner = nullptr);
    Dialog(HINSTANCE module, LPCSTR resource, Handler handler = nullptr, HWND owner = nullptr);
    ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    HWND hwnd() const { return hwnd_; }
    HWND Item(int id) const { return GetDlgItem(hwnd_, id); }

    // The dialog's message loop until the queue is empty.
    void Pump();
    // Pumps until done() holds or the time is up; whether it held.
    bool PumpUntil(const std::function<bool()>& done, DWORD milliseconds = 2000);
    // A key message as the loop gets it from the keyboard, to the focus.
    void KeyMessage(UINT message, WPARAM key);
    // Key down and up, as messages through the loop.
    void Key(WPARAM key);
    // Alt held with a key, as messages through the loop (a mnemonic).
    void AltKey(WPARAM key);
    // Real keyboard input: key down and up through SendInput, with Alt held
    // when alt is set; pumps until the input has arrived.
    bool SendKey(WORD key, bool alt = false);
    // Real mouse input: a left click at a client position of a window.
    bool SendClick(HWND window, int x, int y);
    // The focus to a control, as the dialog manager moves it.
    void Focus(HWND control);

    const std::vector<Notification>& received() const { return received_; }
    void Clear() { received_.clear(); }
    // The recorded WM_COMMAND messages, those from the given windows left out.
    std::vector<Notification> Commands(std::initializer_list<HWND> except = {}) const;
    // The recorded BWM_FOCUSNOTIFY messages.
    std::vector<Notification> FocusNotes() const;

private:
    static INT_PTR CALLBACK Proc(HWND, UINT, WPARAM, LPARAM);
    void Show();
    HWND hwnd_ = nullptr;
    Handler handler_;
    std::vector<Notification> received_;
};

// lParam of BWM_FOCUSNOTIFY for a focus message and a control.
LPARAM FocusLParam(UINT focusMessage, HWND control);

}  // namespace testbed

#endif
