// Standard output as the writing commands and receive use it.
#pragma once

#include <string_view>

// Writes `content` to standard output unchanged (no CR LF translation on Windows); true when all of
// it got there.
bool WriteStandardOutput(std::string_view content);
