// The application object: names the application, opens the profile and runs the main dialog.
#pragma once

#include <memory>
#include <string>

#include <wx/app.h>

#include "app/help_book.h"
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
  void SetHelpBook(std::string book);
  // The help window while it is open, else null.
  wxFrame* HelpWindow() const { return help_ ? help_->Window() : nullptr; }

 private:
  void OnHelp(wxCommandEvent& event);

  std::unique_ptr<CProfileStore> profile_;
  std::string helpBook_;
  std::unique_ptr<CHelpBook> help_;
  wxString openedFile_;
};

wxDECLARE_APP(CPatchNameApp);
