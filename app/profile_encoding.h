// Profile bytes in any encoding the Windows profile functions read, turned into UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// UTF-16 after its byte-order mark (little- or big-endian), UTF-8 with or without one, else the
// system's code page where there is one (Windows' ANSI code page). Nothing for text that none of
// them reads cleanly, or that holds control characters other than tab, CR and LF: no profile
// line is binary, and a damaged file is better read as empty than as garbage.
std::optional<std::string> ProfileTextAsUtf8(std::string_view bytes);

// The system code page's text in UTF-8; nothing where there is no such code page or the bytes
// are not its text.
std::optional<std::string> SystemCodePageAsUtf8(std::string_view bytes);
