// The main dialog: the two path fields, their browse buttons and the generate buttons.
#include "app/patch_name_dlg.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/statbox.h>

#include "app/about_dlg.h"
#include "app/accessible.h"
#include "app/app_icon.h"
#include "app/app_texts.h"
#include "app/chooser_paths.h"
#include "app/dialog_host.h"
#include "app/dialog_keys.h"
#include "app/dialog_template.h"
#include "app/path_drop_target.h"
#include "app/path_text.h"
#include "app/resource_ids.h"
#include "generate/generate_command.h"
#include "generate/messages.h"

#ifdef __WXMSW__
#include <wx/msw/wrapwin.h>
#endif

namespace {

// A push button that Tab passes over, as the template's buttons without a tab stop.
wxButton* NoTabStop(wxButton* button) {
  button->DisableFocusFromKeyboard();
  return button;
}

}  // namespace

CPatchNameDlg::CPatchNameDlg(CProfileStore& profile, wxWindow* parent)
    : wxDialog(parent, kMainTemplate, kMainCaption, wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      profile_(profile) {
  ApplyTemplateFont(*this);
  CreateControls();
  FinishTemplate(*this, 322, 134);

  Bind(wxEVT_BUTTON, &CPatchNameDlg::OnBrowseScript, this, kIdBrowseScript);
  Bind(wxEVT_BUTTON, &CPatchNameDlg::OnBrowseSysEx, this, kIdBrowseSysEx);
  Bind(wxEVT_BUTTON, &CPatchNameDlg::OnExit, this, kIdExit);
  Bind(wxEVT_BUTTON, &CPatchNameDlg::OnAbout, this, kIdAbout);
  Bind(wxEVT_BUTTON, &CPatchNameDlg::OnCubase, this, kIdCubase);
  Bind(wxEVT_BUTTON, &CPatchNameDlg::OnSonar, this, kIdSonar);
  Bind(wxEVT_CHAR_HOOK, &CPatchNameDlg::OnCharHook, this);

  OnInitDialog();
}

void CPatchNameDlg::CreateControls() {
  const auto at = [this](CTemplateRect rect) { return TemplatePosition(*this, rect); };
  const auto sized = [this](CTemplateRect rect) { return TemplateSize(*this, rect); };
  // Each group box just before the field it frames: it lies beneath the field, and GTK and
  // Windows both take it as the field's label. The boxes take no focus, so the order of the rest
  // is the template's tab order.
  new wxStaticBox(this, wxID_ANY, kStep1Label, at({7, 4, 307, 38}), sized({7, 4, 307, 38}));
  sysexField_ = new wxTextCtrl(this, kIdSysExPath, wxString(), at({14, 18, 268, 14}),
                               sized({14, 18, 268, 14}));
  new wxStaticBox(this, wxID_ANY, kStep2Label, at({7, 46, 307, 38}), sized({7, 46, 307, 38}));
  scriptField_ = new wxTextCtrl(this, kIdScriptPath, wxString(), at({14, 60, 268, 14}),
                                sized({14, 60, 268, 14}));
  new wxStaticBox(this, wxID_ANY, kStep3Label, at({7, 89, 251, 37}), sized({7, 89, 251, 37}));
  new wxButton(this, kIdCubase, kCubaseLabel, at({87, 104, 50, 14}), sized({87, 104, 50, 14}));
  NoTabStop(
      new wxButton(this, kIdAbout, kAboutLabel, at({265, 94, 50, 14}), sized({265, 94, 50, 14})));
  new wxButton(this, kIdExit, kExitLabel, at({265, 111, 50, 14}), sized({265, 111, 50, 14}));
  // Exact fit drops the theme's padding, which would otherwise hide the text in so small a button.
  wxButton* browseSysEx =
      NoTabStop(new wxButton(this, kIdBrowseSysEx, kBrowseLabel, at({287, 17, 17, 14}),
                             sized({287, 17, 17, 14}), wxBU_EXACTFIT));
  wxButton* browseScript =
      NoTabStop(new wxButton(this, kIdBrowseScript, kBrowseLabel, at({287, 60, 17, 14}),
                             sized({287, 60, 17, 14}), wxBU_EXACTFIT));
  // GTK names each field after the box before it; wxMSW keeps the boxes last in the z-order, so
  // Windows would find no label before the fields and names them itself.
  SetAccessibleName(*sysexField_, kStep1Label);
  SetAccessibleName(*scriptField_, kStep2Label);
  SetAccessibleName(*browseSysEx, kBrowseSysExName);
  SetAccessibleName(*browseScript, kBrowseScriptName);
  new wxButton(this, kIdSonar, kSonarLabel, at({141, 104, 50, 14}), sized({141, 104, 50, 14}));

  // A file dropped anywhere names the dump; dropped on the script field, the script. The SysEx
  // field needs its own target too, or GTK's entry would take the drop as the file's URI text.
  SetDropTarget(new CPathDropTarget(*sysexField_));
  sysexField_->SetDropTarget(new CPathDropTarget(*sysexField_));
  scriptField_->SetDropTarget(new CPathDropTarget(*scriptField_));
}

void CPatchNameDlg::OnInitDialog() {
#ifdef __WXMSW__
  // Only Windows lets an application extend the window menu; elsewhere About is the button.
  if (const HMENU systemMenu = ::GetSystemMenu(static_cast<HWND>(GetHWND()), FALSE)) {
    const wxString aboutText(kAboutMenuText);
    if (!aboutText.empty()) {
      ::AppendMenuW(systemMenu, MF_SEPARATOR, 0, nullptr);
      ::AppendMenuW(systemMenu, MF_STRING, IDM_ABOUTBOX, aboutText.wc_str());
    }
  }
#endif
  SetIcons(AppIcons());
  scriptField_->SetValue(
      FromCoreText(profile_.GetProfileString(kProfileSection, kProfileScriptKey, "")));
  sysexField_->SetValue(
      FromCoreText(profile_.GetProfileString(kProfileSection, kProfileSysExKey, "")));
  sysexField_->SetFocus();
}

#ifdef __WXMSW__
WXLRESULT CPatchNameDlg::MSWWindowProc(WXUINT message, WXWPARAM wParam, WXLPARAM lParam) {
  if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == IDM_ABOUTBOX) {
    ShowAboutBox();
    return 0;
  }
  return wxDialog::MSWWindowProc(message, wParam, lParam);
}
#endif

bool CPatchNameDlg::ConfirmReplace(const wxString& path) {
  wxMessageDialog question(this, wxString::Format(kReplaceQuestion, wxFileName(path).GetFullName()),
                           kAppName, wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
  return question.ShowModal() == wxID_YES;
}

void CPatchNameDlg::OnBrowseScript(wxCommandEvent&) {
  CChooserStart start = ScriptChooserStartFor(scriptField_->GetValue(), sysexField_->GetValue());
  int filter = 0;
  for (;;) {
    wxFileDialog chooser(this, kSaveChooserTitle, start.folder, start.file, ScriptWildcard(),
                         wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    chooser.SetFilterIndex(filter);
    if (chooser.ShowModal() != wxID_OK) break;
    const wxString chosen = chooser.GetPath();
    filter = chooser.GetFilterIndex();
    const wxString path = WithFilterExtension(chosen, filter);
    // The chooser asked about the name as typed; a file under the name with its extension
    // would otherwise be replaced without a word. No means choosing again.
    if (path == chosen || !wxFileName::Exists(path) || ConfirmReplace(path)) {
      scriptField_->SetValue(path);
      break;
    }
    start = ChooserStartFor(chosen, true);
  }
  focus_.Restore();
}

void CPatchNameDlg::OnBrowseSysEx(wxCommandEvent&) {
  const CChooserStart start = ChooserStartFor(sysexField_->GetValue(), false);
  wxFileDialog chooser(this, kOpenChooserTitle, start.folder, wxString(), kSysExWildcard,
                       wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (chooser.ShowModal() == wxID_OK) sysexField_->SetValue(chooser.GetPath());
  focus_.Restore();
}

void CPatchNameDlg::OnExit(wxCommandEvent&) { EndModal(wxID_OK); }

void CPatchNameDlg::OnAbout(wxCommandEvent&) { ShowAboutBox(); }

void CPatchNameDlg::OnCubase(wxCommandEvent&) { Generate(ScriptFormat::Cubase); }

void CPatchNameDlg::OnSonar(wxCommandEvent&) { Generate(ScriptFormat::Sonar); }

// Escape cancels, as the close box does; Enter is left to the focused control, so it never
// closes the dialog.
void CPatchNameDlg::OnCharHook(wxKeyEvent& event) {
  if (event.GetKeyCode() == WXK_ESCAPE && event.GetModifiers() == wxMOD_NONE) {
    EndModal(wxID_CANCEL);
    return;
  }
  if (event.GetKeyCode() == WXK_F1 && event.GetModifiers() == wxMOD_NONE) {
    RaiseHelpCommand(*this);
    return;
  }
  event.Skip();
}

void CPatchNameDlg::ShowAboutBox() {
  CAboutDlg about(this);
  about.ShowModal();
  focus_.Restore();
}

void CPatchNameDlg::Generate(ScriptFormat format) {
  CDialogHost host(*this, profile_);
  GeneratePatchNameScript(ToCoreText(sysexField_->GetValue()), ToCoreText(scriptField_->GetValue()),
                          format, host);
  focus_.Restore();
}
