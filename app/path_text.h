// The one place where wx texts and the core's byte strings meet.
#pragma once

#include <string>

#include <wx/string.h>

// Paths and profile values travel as the core opens them: UTF-8 on Windows, elsewhere bytes in
// the file name encoding.
std::string ToCoreText(const wxString& text);
wxString FromCoreText(const std::string& text);
