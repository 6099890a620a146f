// Library-wide state and the internal interface between the library's parts.
#ifndef VOMEX_CORE_LIBRARY_H
#define VOMEX_CORE_LIBRARY_H

#include <windows.h>
#include "vomex32.h"
#include "core/dcscope.h"
#include "core/dpiscale.h"
#include "dates/holidays.h"

// Shared objects and metrics, created at start-up. Controls select them and
// never delete them.
extern HINSTANCE LibraryInstance;
extern LONG      InitCount;
extern HFONT     ControlFont;
extern HPEN      DarkGrayPen;
extern HPEN      LightGrayPen;
extern HFONT     StatusFont;
extern HBRUSH    GrayPatternBrush;  // the checkerboard of the disabled look
extern int       BorderWidth;
extern int       BorderHeight;
extern int       StatusFieldHeight;
extern int       StatusBarHeight;
extern int       StatusCharWidth;
extern ATOM      PageSwitcherAtom;
extern int       ScreenDpi;  // LOGPIXELSY of the screen at start-up; 96 before it

// A length of the 96-DPI drawing at the screen's DPI, and the whole factor
// the library's pictures are drawn at: where paint routines ask for the scale.
inline int Scaled(int length) { return ScaleLength(length, ScreenDpi); }
inline int PictureScale() { return PictureFactor(ScreenDpi); }

// Registered message numbers; 0 while not registered.
extern UINT BwmGetFieldName;
extern UINT BwmFocusNotify;
extern UINT BwmPaintDc;

// True when msg is the registered message id (and that id exists).
inline bool IsRegisteredMessage(UINT msg, UINT id) { return id != 0 && msg == id; }

void CreateSharedObjects();
void ReleaseSharedObjects();

// Window procedures of the nine classes.
LRESULT CALLBACK VomexWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK VocheckWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK GaugeWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK GseiteWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK VoStsbWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK VoStsfWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK RiduvididuvadWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK GtextWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK GshedWndProc(HWND, UINT, WPARAM, LPARAM);

// Owns a GDI object made for one drawing and deletes it at scope end.
template <typename H>
class GdiObject {
public:
    explicit GdiObject(H h) : h_(h) {}
    ~GdiObject() { if (h_) DeleteObject(h_); }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    H get() const { return h_; }
    operator H() const { return h_; }
private:
    H h_;
};

#endif
