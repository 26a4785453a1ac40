// Test files.
#include "test_files.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>

#include "patchbank/native_path.h"

namespace fs = std::filesystem;

CTempFolder::CTempFolder(const fs::path& base) {
  std::random_device seed;
  for (int attempt = 0; attempt < 100; ++attempt) {
    path_ = base / ("quillmoth-test-" + std::to_string(seed()));
    if (fs::create_directory(path_)) return;
  }
  throw std::runtime_error("no temporary folder");
}

CTempFolder::~CTempFolder() {
  std::error_code error;
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
  fs::remove_all(path_, error);
}

std::string CTempFolder::File(const std::string& name) const {
  return (path_ / NativePath(name)).u8string();
}

std::size_t CTempFolder::EntryCount() const {
  return static_cast<std::size_t>(
      std::distance(fs::directory_iterator(path_), fs::directory_iterator()));
}

CWorkingFolder::CWorkingFolder(const fs::path& folder) : previous_(fs::current_path()) {
  fs::current_path(folder);
}

CWorkingFolder::~CWorkingFolder() {
  std::error_code error;
  fs::current_path(previous_, error);
}

void WriteFile(const std::string& path, std::string_view content) {
  std::ofstream file(NativePath(path), std::ios::binary | std::ios::trunc);
  file.write(content.data(), static_cast<std::streamsize>(content.size()));
  if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(NativePath(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
