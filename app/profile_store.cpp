// The profile store: wxFileConfig as an in-memory INI parser and printer, the file written safely.
#include "app/profile_store.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/sstream.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include "app/path_text.h"
#include "generate/safe_writer.h"

namespace {

constexpr char kProfileFileName[] = "quillmoth.ini";

std::unique_ptr<wxFileConfig> EmptyProfile() {
  wxMemoryInputStream nothing("", 0);
  return std::make_unique<wxFileConfig>(nothing, wxConvUTF8);
}

// wxFileConfig would otherwise replace "$HOME" and "%APPDATA%" inside remembered paths.
std::unique_ptr<wxFileConfig> Configured(std::unique_ptr<wxFileConfig> config) {
  config->SetExpandEnvVars(false);
  return config;
}

wxString EntryPath(const std::string& section, const std::string& key) {
  return "/" + FromCoreText(section) + "/" + FromCoreText(key);
}

// Reads the whole file, or nothing when it is missing, a folder or unreadable.
std::string ReadProfileFile(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return {};
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// wxFileConfig asserts on an entry without a name ("=value"); such a line means nothing anyway.
std::string WithoutNamelessEntries(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  while (!text.empty()) {
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    const std::string_view line = text.substr(0, end);
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] != '=') kept.append(line);
    const std::size_t next = text.find_first_not_of("\r\n", end);
    kept.append(text.substr(end, std::min(next, text.size()) - end));
    text.remove_prefix(std::min(next, text.size()));
  }
  return kept;
}

}  // namespace

std::unique_ptr<wxFileConfig> ParseProfile(std::string_view text) {
  // Editors on Windows like to start UTF-8 files with a byte-order mark.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.remove_prefix(kByteOrderMark.size());
  }
  // A strict UTF-8 check first: wxConvUTF8 would otherwise fall back to reading the text as
  // Latin-1 through wxConvAuto, after which every save fails.
  const std::string cleaned = WithoutNamelessEntries(text);
  const wxString decoded(cleaned.data(), wxConvUTF8, cleaned.size());
  if (decoded.empty() && !cleaned.empty()) return Configured(EmptyProfile());
  // The parser reports syntax it does not like through wxLog, which would be a message box.
  wxLogNull quiet;
  wxStringInputStream stream(decoded);
  return Configured(std::make_unique<wxFileConfig>(stream, wxConvUTF8));
}

std::string DefaultProfilePath() {
#ifdef __WXMSW__
  const wxString folder = wxStandardPaths::Get().GetUserConfigDir();
  return ToCoreText(folder + "\\" + kProfileFileName);
#else
  // The base directory specification asks for relative values to be ignored.
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  std::filesystem::path folder;
  if (configHome != nullptr && configHome[0] == '/') {
    folder = configHome;
  } else {
    folder = std::filesystem::path(ToCoreText(wxGetHomeDir())) / ".config";
  }
  return (folder / kProfileFileName).string();
#endif
}

CProfileStore::CProfileStore(std::string path)
    : path_(std::move(path)), config_(ParseProfile(ReadProfileFile(path_))) {}

std::string CProfileStore::GetProfileString(const std::string& section, const std::string& key,
                                            const std::string& defaultValue) const {
  wxString value;
  if (!config_->Read(EntryPath(section, key), &value)) return defaultValue;
  return ToCoreText(value);
}

bool CProfileStore::WriteProfileString(const std::string& section, const std::string& key,
                                       const std::string& value) {
  if (!config_->Write(EntryPath(section, key), FromCoreText(value))) return false;
  wxMemoryOutputStream printed;
  if (!config_->Save(printed, wxConvUTF8)) return false;
  const wxStreamBuffer& buffer = *printed.GetOutputStreamBuffer();
  const std::string content(static_cast<const char*>(buffer.GetBufferStart()), printed.GetLength());
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), error);
  return WriteFileSafely(path_, content) == WriteOutcome::Written;
}
