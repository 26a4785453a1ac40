// Files and folders for tests: a temporary folder removed afterwards, whole-file reads and writes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

class CTempFolder {
 public:
  // A fresh folder inside `base`.
  explicit CTempFolder(const std::filesystem::path& base = std::filesystem::temp_directory_path());
  CTempFolder(const CTempFolder&) = delete;
  CTempFolder& operator=(const CTempFolder&) = delete;
  ~CTempFolder();

  const std::filesystem::path& Path() const { return path_; }
  // `name` and the result in the program's path form (see patchbank/native_path.h).
  std::string File(const std::string& name) const;
  // Names in the folder, hidden ones included, for spotting leftovers.
  std::size_t EntryCount() const;

 private:
  std::filesystem::path path_;
};

// Runs the rest of a scope inside `folder`, so that relative paths such as "-bank.syx" name files
// in it.
class CWorkingFolder {
 public:
  explicit CWorkingFolder(const std::filesystem::path& folder);
  CWorkingFolder(const CWorkingFolder&) = delete;
  CWorkingFolder& operator=(const CWorkingFolder&) = delete;
  ~CWorkingFolder();

 private:
  std::filesystem::path previous_;
};

void WriteFile(const std::string& path, std::string_view content);
std::string ReadFile(const std::string& path);

template <typename Container>
std::string_view AsText(const Container& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
