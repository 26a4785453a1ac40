// Paths travel through the program as std::string: on POSIX systems the bytes the system gave, on
// Windows UTF-8, turned into the wide-character name the system opens files by.
#pragma once

#include <filesystem>
#include <string>

#ifdef _WIN32
#include <system_error>
#endif

// An empty path, which no file opens, for text that is no valid UTF-8 on Windows.
inline std::filesystem::path NativePath(const std::string& path) {
#ifdef _WIN32
  try {
    return std::filesystem::u8path(path);
  } catch (const std::system_error&) {
    return {};
  }
#else
  return std::filesystem::path(path);
#endif
}
