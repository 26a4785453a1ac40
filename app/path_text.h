// The one place where wx texts and the core's byte strings meet.
#pragma once

#include <string>

#include <wx/string.h>

// Paths and profile values travel as bytes in the file name encoding, as the core opens them.
std::string ToCoreText(const wxString& text);
wxString FromCoreText(const std::string& text);
