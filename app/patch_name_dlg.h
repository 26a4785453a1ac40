// The main dialog, template 102: three steps from a SysEx dump to a patch-name file.
#pragma once

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

#include <string>

#include "app/focus_memory.h"
#include "app/profile_store.h"
#include "generate/formats.h"
#include "patchbank/synth_model.h"

class CPatchNameDlg final : public wxDialog {
 public:
  // The profile fills the fields at start and keeps the paths of each successful run.
  explicit CPatchNameDlg(CProfileStore& profile, wxWindow* parent = nullptr);

  wxTextCtrl& SysExField() { return *sysexField_; }
  wxTextCtrl& ScriptField() { return *scriptField_; }
  // The synth whose labels the files carry, as the More menu chose it.
  const CSynthModel& SynthChoice() const { return synth_; }
  // Runs the More menu's entry `id` as if it had been chosen.
  void RunMoreEntry(int id);
  // The MIDI system the receive window lists, as CRtMidiSystem::Open() takes it; by default the
  // first with ports.
  void UseMidiSystem(std::string api) { midiSystem_ = std::move(api); }

 private:
  void CreateControls();
  void OnInitDialog();
#ifdef __WXMSW__
  WXLRESULT MSWWindowProc(WXUINT message, WXWPARAM wParam, WXLPARAM lParam) override;
  // The More menu's entries after About.
  void AppendMoreEntries(WXHMENU systemMenu);
#endif
  void OnBrowseScript(wxCommandEvent& event);
  void OnBrowseSysEx(wxCommandEvent& event);
  void OnExit(wxCommandEvent& event);
  void OnAbout(wxCommandEvent& event);
  void OnCubase(wxCommandEvent& event);
  void OnSonar(wxCommandEvent& event);
  void OnCharHook(wxKeyEvent& event);
  void OnMore(wxCommandEvent& event);
  void OnMoreEntry(wxCommandEvent& event);
  void OnContextMenu(wxContextMenuEvent& event);

  void ShowAboutBox();
  // Yes or no to replacing the existing file `path`.
  bool ConfirmReplace(const wxString& path);
  void Generate(const CFormat& format);
  // The More menu at `position` (client coordinates); the focused control's corner by default.
  void ShowMoreMenu(wxPoint position = wxDefaultPosition);
  void ChooseSynth(const CSynthModel& synth);
  void Receive();

  CProfileStore& profile_;
  CFocusMemory focus_{*this};
  wxTextCtrl* sysexField_ = nullptr;
  wxTextCtrl* scriptField_ = nullptr;
  CSynthModel synth_;
  std::string midiSystem_;
};
