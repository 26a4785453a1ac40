// The file system's own answer: the device and file number (on Windows the volume and file index).
#include "generate/same_file.h"

#include <filesystem>
#include <system_error>

#include "patchbank/native_path.h"

bool NamesSameFile(const std::string& path, const std::string& other) {
  const std::filesystem::path first = NativePath(path);
  const std::filesystem::path second = NativePath(other);
  if (first.empty() || second.empty()) return false;
  std::error_code error;
  return std::filesystem::equivalent(first, second, error) && !error;
}
