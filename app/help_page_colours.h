// The help pages in the colours of the desktop's theme, light or dark.
#pragma once

#include <wx/html/htmlwin.h>

// From now on `page` shows every page in the theme's window colours: wxHTML reads no style
// sheet and, left to itself, draws every page black on white.
void UseThemeColours(wxHtmlWindow& page);
