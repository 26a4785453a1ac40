// Text for readers that expect the system's 8-bit code page, as Windows programs of the sequencers'
// era wrote it: on Windows the ANSI code page (characters it lacks become '?'), elsewhere the bytes
// unchanged.
#pragma once

#include <string>

#ifdef _WIN32
std::string InSystemCodePage(const std::string& utf8);
#else
inline std::string InSystemCodePage(const std::string& text) { return text; }
#endif
