// Chooser start folders and saved-name extensions.
#include "app/chooser_paths.h"

#include <iterator>

#include <wx/filename.h>

namespace {

// In the order of kScriptWildcard's filters.
const char* const kScriptFilterExtensions[] = {"txt", "ins", "reabank", "midnam", "json", "csv"};

}  // namespace

CChooserStart ChooserStartFor(const wxString& fieldText, bool withFileName) {
  if (fieldText.empty()) return {};
  if (wxFileName::DirExists(fieldText)) {
    wxFileName folder = wxFileName::DirName(fieldText);
    folder.MakeAbsolute();
    return {folder.GetPath(), wxString()};
  }
  wxFileName path(fieldText);
  path.MakeAbsolute();
  if (!wxFileName::DirExists(path.GetPath())) return {};
  return {path.GetPath(), withFileName ? path.GetFullName() : wxString()};
}

wxString WithFilterExtension(const wxString& path, int filterIndex) {
  if (filterIndex < 0 || filterIndex >= static_cast<int>(std::size(kScriptFilterExtensions))) {
    return path;
  }
  const wxFileName name(path);
  if (name.HasExt() || name.GetName().empty()) return path;
  return path + "." + kScriptFilterExtensions[filterIndex];
}
