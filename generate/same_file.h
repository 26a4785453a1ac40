// Whether two paths name one file, however differently they are spelt.
#pragma once

#include <string>

// True when both name an existing file and it is the same one: the same path, one through a
// symbolic or hard link, another case where the file system ignores case, "./" or "..". A path
// that names nothing is no other file's twin.
bool NamesSameFile(const std::string& path, const std::string& other);
