// Conversions between wxString and the core's byte strings.
#include "app/path_text.h"

#include <wx/filefn.h>

namespace {

// The core takes paths as UTF-8 on Windows, where it opens files by their wide names
// (patchbank/native_path.h), and as the file name bytes elsewhere.
const wxMBConv& CoreConv() {
#ifdef __WXMSW__
  return wxConvUTF8;
#else
  return *wxConvFileName;
#endif
}

}  // namespace

std::string ToCoreText(const wxString& text) {
  const wxCharBuffer bytes = text.mb_str(CoreConv());
  return std::string(bytes.data(), bytes.length());
}

wxString FromCoreText(const std::string& text) {
  return wxString(text.data(), CoreConv(), text.size());
}
