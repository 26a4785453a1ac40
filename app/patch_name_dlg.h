// The main dialog, template 102: three steps from a SysEx dump to a patch-name file.
#pragma once

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

#include "app/focus_memory.h"
#include "app/profile_store.h"
#include "generate/script_format.h"

class CPatchNameDlg final : public wxDialog {
 public:
  // The profile fills the fields at start and keeps the paths of each successful run.
  explicit CPatchNameDlg(CProfileStore& profile, wxWindow* parent = nullptr);

  wxTextCtrl& SysExField() { return *sysexField_; }
  wxTextCtrl& ScriptField() { return *scriptField_; }

 private:
  void CreateControls();
  void OnInitDialog();
#ifdef __WXMSW__
  WXLRESULT MSWWindowProc(WXUINT message, WXWPARAM wParam, WXLPARAM lParam) override;
#endif
  void OnBrowseScript(wxCommandEvent& event);
  void OnBrowseSysEx(wxCommandEvent& event);
  void OnExit(wxCommandEvent& event);
  void OnAbout(wxCommandEvent& event);
  void OnCubase(wxCommandEvent& event);
  void OnSonar(wxCommandEvent& event);
  void OnCharHook(wxKeyEvent& event);

  void ShowAboutBox();
  void Generate(ScriptFormat format);

  CProfileStore& profile_;
  CFocusMemory focus_{*this};
  wxTextCtrl* sysexField_ = nullptr;
  wxTextCtrl* scriptField_ = nullptr;
};
