// The application object: names the application, opens the profile and runs the main dialog.
#pragma once

#include <memory>
#include <string>

#include <wx/app.h>

#include "app/profile_store.h"

class CPatchNameApp final : public wxApp {
 public:
  CPatchNameApp();

  bool OnInit() override;
  // Runs InitInstance and ends the process with status 0 however the dialog was closed.
  int OnRun() override;
  // Runs the main dialog modally; false, since there is no message loop of its own to enter.
  bool InitInstance();

  // Where F1 finds its book; tests point it elsewhere.
  void SetHelpBook(std::string book) { helpBook_ = std::move(book); }

 private:
  void OnHelp(wxCommandEvent& event);

  std::unique_ptr<CProfileStore> profile_;
  std::string helpBook_;
  wxString openedFile_;
};

wxDECLARE_APP(CPatchNameApp);
