// The application's message box: text, the application name as caption, one OK button, an icon.
#pragma once

#include <wx/string.h>
#include <wx/window.h>

// `icon` is wxICON_WARNING or wxICON_INFORMATION. Modal over `parent`.
void ShowMessageBox(wxWindow* parent, const wxString& text, long icon);
