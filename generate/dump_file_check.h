// What a dump file the reader refused shows of its own: a folder in its place, or a dump cut
// short, which the reader's reasons do not tell apart from a missing or a broken file.
#pragma once

#include <string>

// The reason for the parse warning, or empty when the file shows nothing more than the reader
// said: "that is a folder, not a file", or "it is cut short: only 37120 of the 37163 bytes of a
// program dump arrived".
std::string DumpFileProblem(const std::string& path);
