// F1 in a dialog raises the application's Help command, as the menu key would on Windows.
#pragma once

#include <wx/dialog.h>

// The command (wxID_HELP) carries the dialog as its event object and travels on to the
// application, which opens the topic of that dialog.
void RaiseHelpCommand(wxDialog& dialog);
// Binds F1 to RaiseHelpCommand; other keys go on as usual.
void BindHelpKey(wxDialog& dialog);
