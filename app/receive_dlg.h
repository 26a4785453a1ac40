// The receive window: the synth's dump over MIDI, saved as a .syx file for step 1.
#pragma once

#include <memory>
#include <optional>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/gauge.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include "app/profile_store.h"
#include "midi/receive_session.h"
#include "midi/rtmidi_system.h"
#include "patchbank/synth_model.h"

struct CReceivedDump {
  wxString path;                      // where the dump was saved
  std::optional<CSynthModel> answer;  // the synth that answered the Device Inquiry, if any
};

// Every step runs on the window's own timer: RtMidi's thread only fills the input's buffer.
class CReceiveDlg final : public wxDialog {
 public:
  // `dumpPath` is step 1's field, beside which the save chooser starts; `synth` names the file
  // when the synth does not say who it is. `api` as CRtMidiSystem::Open() takes it.
  CReceiveDlg(wxWindow* parent, CProfileStore& profile, const wxString& dumpPath,
              const CSynthModel& synth, const std::string& api = "");
  ~CReceiveDlg() override;

  // After a complete answer was saved.
  const std::optional<CReceivedDump>& Received() const { return received_; }
  bool Receiving() const { return session_.has_value(); }

 private:
  void CreateControls();
  void ListPorts(const std::string& api);
  // Ends a modal showing; shown otherwise (as tests drive it), only the return code is set.
  void Close(int code);
  void Remember();
  void OnReceive(wxCommandEvent& event);
  void OnTimer(wxTimerEvent& event);
  void OnCancel(wxCommandEvent& event);
  void OnClose(wxCloseEvent& event);
  void Stop();
  void Finish();
  bool Save(const MidiBytes& dump);
  void ShowStatus(const wxString& text);

  CProfileStore& profile_;
  wxString dumpPath_;
  CSynthModel synth_;
  std::unique_ptr<CRtMidiSystem> ports_;  // the one the names came from
  std::unique_ptr<CRtMidiSystem> connected_;
  std::optional<CReceiveSession> session_;
  std::optional<CReceivedDump> received_;
  wxTimer timer_{this};
  wxChoice* input_ = nullptr;
  wxChoice* output_ = nullptr;
  wxChoice* channel_ = nullptr;
  wxChoice* kind_ = nullptr;
  wxGauge* gauge_ = nullptr;
  wxStaticText* progress_ = nullptr;
  wxStaticText* status_ = nullptr;
  wxButton* receive_ = nullptr;
};
