// Whether bytes are UTF-8 as RFC 3629 defines it.
#pragma once

#include <string_view>

// False for overlong forms, surrogates (U+D800 to U+DFFF), code points past U+10FFFF and cut-off
// sequences. wxWidgets' own decoder lets some of these through on Windows, where a wxString is
// UTF-16.
bool IsWellFormedUtf8(std::string_view text);
