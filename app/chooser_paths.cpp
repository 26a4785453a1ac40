// Chooser start folders and saved-name extensions.
#include "app/chooser_paths.h"

#include <vector>

#include <wx/filename.h>

#include "app/app_texts.h"
#include "generate/formats.h"

namespace {

// The script chooser's filters but All, in their order.
std::vector<const CFormat*> ChooserFormats() {
  std::vector<const CFormat*> formats;
  for (const CFormat& format : Formats()) {
    if (format.inDialog) formats.push_back(&format);
  }
  return formats;
}

// The folder of `path`, or the nearest one above it that exists; empty when none does, as for a
// drive that is not there.
wxString NearestExistingFolder(wxFileName path) {
  while (!wxFileName::DirExists(path.GetPath()) && path.GetDirCount() > 0) path.RemoveLastDir();
  return wxFileName::DirExists(path.GetPath()) ? path.GetPath() : wxString();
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
  const wxString folder = NearestExistingFolder(path);
  if (folder.empty()) return {};
  return {folder, withFileName ? path.GetFullName() : wxString()};
}

CChooserStart ScriptChooserStartFor(const wxString& scriptField, const wxString& dumpField) {
  if (!scriptField.empty() || dumpField.empty()) return ChooserStartFor(scriptField, true);
  CChooserStart start = ChooserStartFor(dumpField, false);
  if (!start.folder.empty() && !wxFileName::DirExists(dumpField)) {
    start.file = wxFileName(dumpField).GetName();
  }
  return start;
}

wxString WithFilterExtension(const wxString& path, int filterIndex) {
  const std::vector<const CFormat*> formats = ChooserFormats();
  if (filterIndex < 0 || filterIndex >= static_cast<int>(formats.size())) return path;
  const wxFileName name(path);
  if (name.HasExt() || name.GetName().empty()) return path;
  return path + formats[filterIndex]->extension;
}
