// Conversions between wxString and the core's byte strings.
#include "app/path_text.h"

#include <wx/filefn.h>

std::string ToCoreText(const wxString& text) {
  const wxCharBuffer bytes = text.mb_str(*wxConvFileName);
  return std::string(bytes.data(), bytes.length());
}

wxString FromCoreText(const std::string& text) {
  return wxString(text.data(), *wxConvFileName, text.size());
}
