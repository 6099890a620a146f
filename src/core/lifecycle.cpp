// Start-up and shut-down of the library: shared GDI objects, metrics, the
// nine window classes and the three registered messages.
#include "core/arch.h"
#include "core/library.h"
#include "core/fontsetting.h"

HINSTANCE LibraryInstance;
LONG      InitCount;
HFONT     ControlFont;
HPEN      DarkGrayPen;
HPEN      LightGrayPen;
HFONT     StatusFont;
HBRUSH    GrayPatternBrush;
int       BorderWidth;
int       BorderHeight;
int       StatusFieldHeight;
int       StatusBarHeight;
int       StatusCharWidth;
ATOM      PageSwitcherAtom;
int       ScreenDpi = kBaseDpi;

UINT BwmGetFieldName;
UINT BwmFocusNotify;
UINT BwmPaintDc;

namespace {

// The library's 8 x 8 checkerboard of the disabled look, white top-left.
constexpr WORD kGrayPattern = 113;
HBITMAP GrayPatternBitmap;

constexpr UINT kButtonStyle = CS_GLOBALCLASS | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;  // 0x400B
constexpr UINT kPlainStyle  = CS_GLOBALCLASS | CS_HREDRAW | CS_VREDRAW;               // 0x4003
static_assert(kButtonStyle == 0x400B && kPlainStyle == 0x4003, "class styles");

enum class Background { None, LightGray, Window, ButtonFace };

struct ClassEntry {
    const char* name;
    WNDPROC     proc;
    UINT        style;
    int         extraBytes;
    Background  background;
};

HBRUSH ClassBrush(Background b)
{
    switch (b) {
    case Background::LightGray:  return static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    case Background::Window:     return reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
    case Background::ButtonFace: return reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    case Background::None:       break;
    }
    return nullptr;
}

constexpr int Extra(int win32, int win64) { return static_cast<int>(ByArch(win32, win64)); }

ATOM RegisterLibraryClass(const ClassEntry& e)
{
    WNDCLASSA wc{};
    wc.style         = e.style;
    wc.lpfnWndProc   = e.proc;
    wc.cbWndExtra    = e.extraBytes;
    wc.hInstance     = LibraryInstance;
    wc.hCursor       = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.hbrBackground = ClassBrush(e.background);
    wc.lpszClassName = e.name;
    return RegisterClassA(&wc);
}

// In registration order; the page switcher, the dialog class and the status
// pair have extra steps around their registration.
// The extra bytes grow in the 64-bit DLL where a window word holds a handle.
const ClassEntry kVomex   {VOMEX_CLASS_BUTTON,      VomexWndProc,         kButtonStyle, Extra(12, 16),       Background::LightGray};
const ClassEntry kGauge   {VOMEX_CLASS_GAUGE,       GaugeWndProc,         kPlainStyle,  Extra(12, 16),       Background::Window};
const ClassEntry kGText   {VOMEX_CLASS_TEXT,        GtextWndProc,         kPlainStyle,  Extra(8, 16),        Background::None};
const ClassEntry kVocheck {VOMEX_CLASS_CHECK,       VocheckWndProc,       kButtonStyle, Extra(12, 16),       Background::LightGray};
const ClassEntry kGseite  {VOMEX_CLASS_PAGES,       GseiteWndProc,        kPlainStyle,  Extra(16, 32),       Background::None};
const ClassEntry kGshed   {VOMEX_CLASS_DATE,        GshedWndProc,         kButtonStyle, Extra(8, 12),        Background::LightGray};
const ClassEntry kDialog  {VOMEX_CLASS_DIALOG,      RiduvididuvadWndProc, kPlainStyle,  DLGWINDOWEXTRA + Extra(12, 24), Background::None};
const ClassEntry kStsb    {VOMEX_CLASS_STATUSBAR,   VoStsbWndProc,        kPlainStyle,  0,                   Background::ButtonFace};
const ClassEntry kStsf    {VOMEX_CLASS_STATUSFIELD, VoStsfWndProc,        kPlainStyle,  12,                  Background::ButtonFace};

int ReadScreenDpi()
{
    int dpi = kBaseDpi;
    // A memory DC has the screen's resolution and needs no window.
    if (HDC dc = CreateCompatibleDC(nullptr)) {
        dpi = GetDeviceCaps(dc, LOGPIXELSY);
        DeleteDC(dc);
    }
    return dpi > 0 ? dpi : kBaseDpi;
}

HFONT CreateControlFont()
{
    char value[kFontSettingBuffer];
    GetProfileStringA("Pelzo", "Vomexfont", "Modern,8,500", value, sizeof value);
    const FontSetting s = ParseFontSetting(value);
    return CreateFontA(MulDiv(s.points, ScreenDpi, 72), 0, 0, 0, s.weight, FALSE, FALSE, FALSE,
                       ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, s.face);
}

void MeasureStatusFont()
{
    // The system's border stays 1 pixel at any DPI; the status bars' edges
    // and gaps grow with the screen.
    BorderWidth  = Scaled(GetSystemMetrics(SM_CXBORDER));
    BorderHeight = Scaled(GetSystemMetrics(SM_CYBORDER));
    TEXTMETRICA tm{};
    if (HDC dc = CreateCompatibleDC(nullptr)) {
        {
            DcScope scope(dc);
            scope.Select(StatusFont);
            GetTextMetricsA(dc, &tm);
        }
        DeleteDC(dc);
    }
    StatusFieldHeight = tm.tmHeight + 2 * BorderHeight;
    StatusBarHeight   = StatusFieldHeight + 6 * BorderHeight;
    StatusCharWidth   = tm.tmAveCharWidth;
}

const ClassEntry* const kAllClasses[] = {&kVomex,  &kGauge,  &kGText, &kVocheck, &kGseite,
                                         &kGshed,  &kDialog, &kStsb,  &kStsf};

// The class's atom, also when a class of that name outlived an earlier
// instance of the library or was registered by someone else first.
ATOM RegisterOrFind(const ClassEntry& e)
{
    if (ATOM atom = RegisterLibraryClass(e))
        return atom;
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    return static_cast<ATOM>(GetClassInfoExA(LibraryInstance, e.name, &wc));
}

void UnregisterClasses()
{
    for (const ClassEntry* e : kAllClasses)
        UnregisterClassA(e->name, LibraryInstance);
}

}  // namespace

void CreateSharedObjects()
{
    if (ControlFont)
        return;
    ScreenDpi = ReadScreenDpi();
    ControlFont = CreateControlFont();
    if (!DarkGrayPen)
        DarkGrayPen = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
    if (!LightGrayPen)
        LightGrayPen = CreatePen(PS_SOLID, 1, RGB(192, 192, 192));
    // Made once: loading the pattern for every disabled painting is slow.
    if (!GrayPatternBitmap)
        GrayPatternBitmap = LoadBitmapA(LibraryInstance, MAKEINTRESOURCEA(kGrayPattern));
    if (GrayPatternBitmap && !GrayPatternBrush) {
        LOGBRUSH lb{BS_PATTERN, 0, reinterpret_cast<ULONG_PTR>(GrayPatternBitmap)};
        GrayPatternBrush = CreateBrushIndirect(&lb);
    }

    RegisterLibraryClass(kVomex);
    RegisterLibraryClass(kGauge);
    RegisterLibraryClass(kGText);
    RegisterLibraryClass(kVocheck);
    PageSwitcherAtom = RegisterOrFind(kGseite);
    RegisterLibraryClass(kGshed);
    RegisterLibraryClass(kDialog);
    // The messages do not depend on any class: a dialog class that could
    // not be registered must not leave the controls deaf to them.
    BwmGetFieldName = RegisterWindowMessageA(BWMSTR_GETFIELDNAME);
    BwmFocusNotify  = RegisterWindowMessageA(BWMSTR_FOCUSNOTIFY);
    BwmPaintDc      = RegisterWindowMessageA(BWMSTR_PAINTDC);

    StatusFont = CreateFontA(Scaled(16), 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, ANSI_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             VARIABLE_PITCH | FF_SWISS, "Helv");
    MeasureStatusFont();
    if (RegisterLibraryClass(kStsb))
        RegisterLibraryClass(kStsf);
}

void ReleaseSharedObjects()
{
    DeleteObject(ControlFont);
    ControlFont = nullptr;
    DeleteObject(DarkGrayPen);
    DarkGrayPen = nullptr;
    DeleteObject(LightGrayPen);
    LightGrayPen = nullptr;
    if (GrayPatternBrush)
        DeleteObject(GrayPatternBrush);
    GrayPatternBrush = nullptr;
    if (GrayPatternBitmap)
        DeleteObject(GrayPatternBitmap);
    GrayPatternBitmap = nullptr;
    // The status font variable keeps its old value; the next start-up overwrites it.
    DeleteObject(StatusFont);
}

extern "C" {

BOOL WINAPI DllEntryPoint(HINSTANCE module, DWORD reason, LPVOID reserved)
{
    LibraryInstance = module;
    if (reason == DLL_PROCESS_ATTACH) {
        LoadHolidays();
        CreateSharedObjects();
    } else if (reason == DLL_PROCESS_DETACH) {
        WEP(1);
        // FreeLibrary (reserved is null; at process end it is not): the
        // classes would outlive the code of their window procedures, and a
        // new instance could not register its own.
        if (!reserved)
            UnregisterClasses();
    }
    return TRUE;
}

// The C runtime's start-up code calls DllMain with the loader's arguments.
BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved)
{
    return DllEntryPoint(module, reason, reserved);
}

int WINAPI WEP(int)
{
    if (ControlFont)
        ReleaseSharedObjects();
    return 1;
}

void WINAPI InitVomex(void)
{
    if (InitCount++ == 0)
        CreateSharedObjects();
}

void WINAPI ExitVomex(void)
{
    if (--InitCount == 0)
        ReleaseSharedObjects();
}

}  // extern "C"
