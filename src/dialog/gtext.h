// The 3-D text control GTEXT and its drawing routine, which the page
// switcher also uses to draw the texts of a page without windows.
#ifndef VOMEX_DIALOG_GTEXT_H
#define VOMEX_DIALOG_GTEXT_H

#include <windows.h>

#include "core/arch.h"

// DrawGText, exported and declared in the public header: draws a GTEXT item
// (GTS_ style bits, text, rectangle) into any device context, with the font,
// text colour and background colour the caller has selected; the
// single-line caption lines use the context's current pen. Leaves the
// context as it found it (pen, text alignment, current position). A null
// text counts as empty; a null context or rectangle draws nothing.
#include "vomex32.h"

// Window word 0 of a GTEXT: the font it paints with (not owned).
constexpr int kGtextFontWord = GTWLP_FONT;
// Window word 4 (8 in the 64-bit DLL): moveable local block with the field name, or 0.
constexpr int kGtextFieldWord = static_cast<int>(ByArch(4, 8));

#endif
