// The About box, template 100.
#pragma once

#include <wx/dialog.h>

class CAboutDlg final : public wxDialog {
 public:
  explicit CAboutDlg(wxWindow* parent);
};
