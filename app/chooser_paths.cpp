// Chooser start folders and saved-name extensions.
#include "app/chooser_paths.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include <wx/filename.h>

#include "app/app_texts.h"
#include "generate/formats.h"

namespace {

// The script chooser's filters but All, in their order: one for each format the dialog writes,
// by its buttons or its More menu, once for each extension (the name list shares .txt).
std::vector<const CFormat*> ChooserFormats() {
  std::vector<const CFormat*> formats;
  for (const CFormat& format : Formats()) {
    const bool listed = std::any_of(formats.begin(), formats.end(), [&](const CFormat* other) {
      return std::string_view(other->extension) == format.extension;
    });
    if (!listed) formats.push_back(&format);
  }
  return formats;
}

}  // namespace

wxString ScriptWildcard() {
  wxString wildcard;
  for (const CFormat* format : ChooserFormats()) {
    const wxString pattern = wxString("*") + format->extension;
    wildcard << format->filter << " (" << pattern << ")|" << pattern << "|";
  }
  return wildcard + kAllFilesWildcard;
}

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
  const std::vector<const CFormat*> formats = ChooserFormats();
  if (filterIndex < 0 || filterIndex >= static_cast<int>(formats.size())) return path;
  const wxFileName name(path);
  if (name.HasExt() || name.GetName().empty()) return path;
  return path + formats[filterIndex]->extension;
}
