// The remembered paths: an INI profile held in memory and saved whole through the safe writer.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <wx/fileconf.h>
#ifdef __WXMSW__
// <windows.h> defines GetProfileString and WriteProfileString as macros. Seen before the class in
// every file, it renames the methods below and every call of them alike.
#include <wx/msw/wrapwin.h>
#endif

// Reads profile bytes as stored on disk, in any encoding ProfileTextAsUtf8() reads. Anything
// else gives an empty profile rather than an error, so that a damaged file never stands in the
// way of the dialog. Saved again as UTF-8.
std::unique_ptr<wxFileConfig> ParseProfile(std::string_view bytes);

// The profile file beside the other per-user settings: $XDG_CONFIG_HOME/quillmoth.ini, or
// ~/.config/quillmoth.ini (the per-user application-data folder on Windows).
std::string DefaultProfilePath();

class CProfileStore {
 public:
  // Loads `path`; a missing, unreadable or garbled file leaves the profile empty.
  explicit CProfileStore(std::string path);

  std::string GetProfileString(const std::string& section, const std::string& key,
                               const std::string& defaultValue) const;
  // Stores the value and writes the whole profile to disk; false when the file was not written.
  bool WriteProfileString(const std::string& section, const std::string& key,
                          const std::string& value);

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  std::unique_ptr<wxFileConfig> config_;
};
