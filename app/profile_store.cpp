// The profile store: wxFileConfig as an in-memory INI parser and printer, the file written safely.
#include "app/profile_store.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>

#ifndef __WXMSW__
#include <pwd.h>
#include <unistd.h>
#endif

#include <wx/debug.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/sstream.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include "app/path_text.h"
#include "app/profile_encoding.h"
#include "app/windows_profile_text.h"
#include "generate/safe_writer.h"
#include "patchbank/native_path.h"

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
  if (!std::filesystem::is_regular_file(NativePath(path), error)) return {};
  std::ifstream file(NativePath(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// wxFileConfig asserts on some malformed lines (an entry whose name is empty once unescaped).
// An assert would be a message box at start-up, so while parsing one only marks the profile as
// garbled. The user interface runs on one thread, so swapping the handler is safe.
class CAssertCatcher {
 public:
  CAssertCatcher() : previous_(wxSetAssertHandler(&Record)) { fired_ = false; }
  CAssertCatcher(const CAssertCatcher&) = delete;
  CAssertCatcher& operator=(const CAssertCatcher&) = delete;
  ~CAssertCatcher() { wxSetAssertHandler(previous_); }
  bool Fired() const { return fired_; }

 private:
  static void Record(const wxString&, int, const wxString&, const wxString&, const wxString&) {
    fired_ = true;
  }
  static inline bool fired_ = false;
  wxAssertHandler_t previous_;
};

#ifndef __WXMSW__
// An empty HOME counts as unset, where wxGetHomeDir() would make it "/".
std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return home;
  const passwd* user = ::getpwuid(::getuid());
  return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : ToCoreText(wxGetHomeDir());
}
#endif

}  // namespace

std::unique_ptr<wxFileConfig> ParseProfile(std::string_view bytes) {
  // UTF-8 from here on, well formed: wxConvUTF8 would otherwise fall back to reading the text as
  // Latin-1 through wxConvAuto, after which every save fails.
  const std::optional<std::string> utf8 = ProfileTextAsUtf8(bytes);
  if (!utf8) return Configured(EmptyProfile());
  std::string_view text = *utf8;
#ifdef __WXMSW__
  // Kept as the Windows profile functions keep it: single backslashes in every path.
  const std::string wxText = WxProfileFromWindows(text);
  text = wxText;
#endif
  const wxString decoded(text.data(), wxConvUTF8, text.size());
  // The parser reports syntax it does not like through wxLog, which would be a message box.
  wxLogNull quiet;
  // Turning the text back into bytes for the stream asserts too, on code points past U+10FFFF.
  const CAssertCatcher asserts;
  wxStringInputStream stream(decoded);
  auto config = std::make_unique<wxFileConfig>(stream, wxConvUTF8);
  return Configured(asserts.Fired() ? EmptyProfile() : std::move(config));
}

std::string DefaultProfilePath() {
#ifdef __WXMSW__
  const wxString folder = wxStandardPaths::Get().GetUserConfigDir();
  return ToCoreText(folder + "\\" + kProfileFileName);
#else
  // XDG asks for a relative XDG_CONFIG_HOME to be ignored.
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  std::filesystem::path folder;
  if (configHome != nullptr && configHome[0] == '/') {
    folder = configHome;
  } else {
    folder = std::filesystem::path(HomeFolder()) / ".config";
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
#ifdef __WXMSW__
  if (!FitsOnAProfileLine(value)) return false;
#endif
  if (!config_->Write(EntryPath(section, key), FromCoreText(value))) return false;
  wxMemoryOutputStream printed;
  if (!config_->Save(printed, wxConvUTF8)) return false;
  const wxStreamBuffer& buffer = *printed.GetOutputStreamBuffer();
  std::string content(static_cast<const char*>(buffer.GetBufferStart()), printed.GetLength());
#ifdef __WXMSW__
  content = WindowsProfileFromWx(content);
#endif
  std::error_code error;
  std::filesystem::create_directories(NativePath(path_).parent_path(), error);
  return WriteFileSafely(path_, content) == WriteOutcome::Written;
}
