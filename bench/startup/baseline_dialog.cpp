// The startup baseline: the least a wxWidgets program can do to put a dialog on screen.
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>

class CBaselineApp final : public wxApp {
 public:
  bool OnInit() override { return true; }
  int OnRun() override {
    wxDialog dialog(nullptr, wxID_ANY, "Baseline dialog");
    new wxButton(&dialog, wxID_OK, "OK", wxPoint(10, 10));
    dialog.ShowModal();
    return 0;
  }
};

wxIMPLEMENT_APP(CBaselineApp);
