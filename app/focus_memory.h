// Where the keyboard focus goes back to once a box over a dialog has closed.
#pragma once

#include <wx/toplevel.h>
#include <wx/weakref.h>
#include <wx/window.h>

// Remembers the dialog's last focused control that Tab reaches. A button without a tab stop
// (About, the browse buttons) takes the focus when it is clicked or its mnemonic pressed, and
// Windows would give the focus back to it when the box closes; Restore() puts it back where the
// user left it instead.
class CFocusMemory {
 public:
  explicit CFocusMemory(wxTopLevelWindow& dialog);

  void Restore();

 private:
  void OnChildFocus(wxChildFocusEvent& event);

  wxTopLevelWindow& dialog_;
  wxWeakRef<wxWindow> last_;
};
