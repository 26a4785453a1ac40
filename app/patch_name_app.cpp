// Application start-up, and the Help command that F1 raises in either dialog.
#include "app/patch_name_app.h"

#include <wx/config.h>
#include <wx/toplevel.h>

#include "app/app_texts.h"
#include "app/help_book.h"
#include "app/message_box.h"
#include "app/patch_name_dlg.h"
#include "app/resource_ids.h"

CPatchNameApp::CPatchNameApp() {
  SetAppName(kAppName);
  Bind(wxEVT_MENU, &CPatchNameApp::OnHelp, this, wxID_HELP);
}

// There are no options. A single argument is a file handed over by the file manager (the
// desktop entry opens .syx files), taken as the dump, just as a file dropped on the dialog.
bool CPatchNameApp::OnInit() {
  // Nothing but the profile store may create a settings file.
  wxConfigBase::DontCreateOnDemand();
  profile_ = std::make_unique<CProfileStore>(DefaultProfilePath());
  if (helpBook_.empty()) helpBook_ = FindHelpBook();
  if (argc == 2) openedFile_ = argv[1];
  return true;
}

int CPatchNameApp::OnRun() {
  InitInstance();
  return 0;
}

bool CPatchNameApp::InitInstance() {
  CPatchNameDlg dialog(*profile_);
  if (!openedFile_.empty()) dialog.SysExField().SetValue(openedFile_);
  SetTopWindow(&dialog);
  dialog.ShowModal();
  SetTopWindow(nullptr);
  return false;
}

void CPatchNameApp::OnHelp(wxCommandEvent& event) {
  auto* window = wxDynamicCast(event.GetEventObject(), wxWindow);
  wxWindow* dialog = window != nullptr ? wxGetTopLevelParent(window) : nullptr;
  const int context = kHelpContextBase + (dialog != nullptr ? dialog->GetId() : kMainTemplate);
  if (!ShowHelpTopic(helpBook_, context, dialog)) {
    ShowMessageBox(dialog, kHelpFailed, wxICON_WARNING);
  }
}
