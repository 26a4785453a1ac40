// F1 handling shared by both dialogs.
#include "app/dialog_keys.h"

#include <wx/event.h>

void RaiseHelpCommand(wxDialog& dialog) {
  wxCommandEvent help(wxEVT_MENU, wxID_HELP);
  help.SetEventObject(&dialog);
  dialog.ProcessWindowEvent(help);
}

void BindHelpKey(wxDialog& dialog) {
  dialog.Bind(wxEVT_CHAR_HOOK, [&dialog](wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_F1 && event.GetModifiers() == wxMOD_NONE) {
      RaiseHelpCommand(dialog);
      return;
    }
    event.Skip();
  });
}
