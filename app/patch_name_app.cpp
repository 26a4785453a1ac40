// Application start-up, and the Help command that F1 raises in either dialog.
#include "app/patch_name_app.h"

#include <sstream>
#include <string>
#include <vector>

#include <wx/config.h>
#include <wx/toplevel.h>

#include "app/app_texts.h"
#include "app/command_line.h"
#include "app/help_book.h"
#include "app/message_box.h"
#include "app/patch_name_dlg.h"
#include "app/path_text.h"
#include "app/resource_ids.h"
#include "app/screen_reader.h"

CPatchNameApp::CPatchNameApp() {
  SetAppName(kAppName);
  Bind(wxEVT_MENU, &CPatchNameApp::OnHelp, this, wxID_HELP);
}

// A file argument is one handed over by the file manager (the desktop entry opens .syx files),
// taken as the dump, just as a file dropped on the dialog. main has already answered --help,
// --version and usage errors on the terminal or console the program was started from; a Windows
// program started without one (from Explorer, a shortcut) answers here in a message box.
bool CPatchNameApp::OnInit() {
  std::vector<std::string> args;
  for (int arg = 1; arg < argc; ++arg) args.push_back(ToCoreText(argv[arg]));
  std::ostringstream out;
  std::ostringstream err;
  const CStartRequest request = ReadCommandLine(args, out, err);
  if (request.exitStatus) {
    ShowMessageBox(nullptr, FromCoreText(out.str() + err.str()),
                   *request.exitStatus == 0 ? wxICON_INFORMATION : wxICON_WARNING);
    return false;
  }
  // Nothing but the profile store may create a settings file.
  wxConfigBase::DontCreateOnDemand();
  profile_ = std::make_unique<CProfileStore>(DefaultProfilePath());
  if (helpBook_.empty()) helpBook_ = FindHelpBook();
  openedFile_ = FromCoreText(request.sysexPath);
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
  // The help explains the dialog, so it closes with it.
  help_.reset();
  return false;
}

void CPatchNameApp::SetHelpBook(std::string book) {
  helpBook_ = std::move(book);
  help_.reset();
}

void CPatchNameApp::OnHelp(wxCommandEvent& event) {
  auto* window = wxDynamicCast(event.GetEventObject(), wxWindow);
  wxWindow* dialog = window != nullptr ? wxGetTopLevelParent(window) : nullptr;
  const int context = kHelpContextBase + (dialog != nullptr ? dialog->GetId() : kMainTemplate);
  if (!help_ || help_->Book() != helpBook_) help_ = std::make_unique<CHelpBook>(helpBook_);
  // wxHTML's window shows a screen reader no text: with one running, the browser shows the page.
  if (ScreenReaderRuns()) {
    const std::string page = help_->TopicAddress(context);
    if (!page.empty() && OpenInBrowser(page)) return;
  }
  if (!help_->ShowTopic(context, dialog)) {
    help_.reset();
    ShowMessageBox(dialog, kHelpFailed, wxICON_WARNING);
  }
}
