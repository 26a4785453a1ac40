// Profile text as the Windows profile functions keep it, turned into the text wxFileConfig parses
// and back. Windows takes a value as it stands on its line, a backslash being just a backslash,
// less the white space around it and one pair of matching quotes; wxFileConfig escapes
// backslashes, quotes and control characters. Both work on UTF-8 bytes.
#pragma once

#include <string>
#include <string_view>

std::string WxProfileFromWindows(std::string_view windowsText);

// Lines end in CR LF, as Windows writes them. Every value must fit on a line (see below).
std::string WindowsProfileFromWx(std::string_view wxText);

// False for a value holding a line break, which no profile line can keep.
bool FitsOnAProfileLine(std::string_view value);
