// The receive window driven as a user would, from the More menu, against the simulated synth on
// a JACK server of the test's own: each kind arrives byte for byte and fills step 1, the synth's
// answer to the inquiry sets its labels, and Cancel, a wrong channel or no server save nothing.
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/gauge.h>
#include <wx/stattext.h>
#include <wx/testing.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "app/app_texts.h"
#include "app/more_menu.h"
#include "app/patch_name_dlg.h"
#include "app/receive_dlg.h"
#include "app/resource_ids.h"
#include "generate/formats.h"
#include "generate/messages.h"
#include "patchbank/patch_bank.h"
#include "tests/app/modal_expectations.h"
#include "tests/midi/jack_server.h"
#include "tests/midi/simulated_ms2000.h"
#include "tests/support/dump_builder.h"
#include "tests/support/test_files.h"

namespace {

constexpr int kSynthChannel = 4;  // shown as 5

SimBytes SynthDump(std::uint8_t function) {
  return BuildDump(function, NumberedPatches(function == kFunctionCurrentProgram ? 1 : 128),
                   kSynthChannel);
}

template <typename Control>
Control& Named(wxWindow& window, const char* name) {
  auto* control = dynamic_cast<Control*>(window.FindWindow(name));
  EXPECT_NE(control, nullptr) << name;
  return *control;
}

std::string StatusOf(wxWindow& window) {
  return Named<wxStaticText>(window, "status").GetLabel().utf8_string();
}

// What the user does in the window: chooses, presses Receive, waits until `until` says the time
// has come (by default the end), then presses Cancel if `cancel`.
struct CUserSteps {
  int channel = kSynthChannel + 1;
  int kind = 0;  // in the window's order: programs, current program, all data
  std::function<bool(CReceiveDlg&)> until;
  bool cancel = false;
  std::string* status = nullptr;  // the last status text, for the test to read
};

class CExpectReceiveWindow : public wxExpectModalBase<CReceiveDlg, CExpectReceiveWindow> {
 public:
  explicit CExpectReceiveWindow(CUserSteps steps) : steps_(std::move(steps)) {}

 protected:
  int OnInvoked(CReceiveDlg* window) const override {
    EXPECT_EQ(window->GetTitle(), kReceiveCaption);
    EXPECT_TRUE(Named<wxChoice>(*window, "input").SetStringSelection(kSimulatorOut));
    EXPECT_TRUE(Named<wxChoice>(*window, "output").SetStringSelection(kSimulatorIn));
    Named<wxChoice>(*window, "channel").SetSelection(steps_.channel - 1);
    Named<wxChoice>(*window, "kind").SetSelection(steps_.kind);
    wxWindow& receive = *window->FindWindow("receive");
    wxCommandEvent click(wxEVT_BUTTON, receive.GetId());
    click.SetEventObject(&receive);
    receive.ProcessWindowEvent(click);
    EXPECT_TRUE(window->Receiving()) << StatusOf(*window);
    const auto done = steps_.until ? steps_.until : [](CReceiveDlg& w) { return !w.Receiving(); };
    // The window's own timer does the work; the save chooser comes up from within it.
    for (int spin = 0; spin < 4000 && !done(*window); ++spin) {
      wxTheApp->Yield(true);
      wxMilliSleep(5);
    }
    if (steps_.status) *steps_.status = StatusOf(*window);
    if (steps_.cancel) {
      wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
      window->FindWindow(wxID_CANCEL)->ProcessWindowEvent(cancel);
      EXPECT_FALSE(window->Receiving());
    }
    return window->GetReturnCode() == wxID_OK ? wxID_OK : wxID_CANCEL;
  }

 private:
  CUserSteps steps_;
};

// The save chooser beside step 1's folder, offering a name that says what arrived, answered with
// `path`.
class CExpectDumpChooser : public wxExpectModalBase<wxFileDialog, CExpectDumpChooser> {
 public:
  CExpectDumpChooser(std::string folder, std::string what, std::string path)
      : folder_(std::move(folder)), what_(std::move(what)), path_(std::move(path)) {}

 protected:
  int OnInvoked(wxFileDialog* chooser) const override {
    EXPECT_EQ(chooser->GetWindowStyle() & (wxFD_SAVE | wxFD_OVERWRITE_PROMPT),
              wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    EXPECT_EQ(chooser->GetWildcard().utf8_string(), kSysExWildcard);
    EXPECT_EQ(chooser->GetDirectory().utf8_string(), folder_);
    // "microKORG program dump 2027-01-03 10-15.syx"
    const std::string name = chooser->GetFilename().utf8_string();
    EXPECT_EQ(name.rfind(what_ + " 20", 0), 0u) << name;
    EXPECT_EQ(name.size(), what_.size() + std::string(" 2027-01-03 10-15.syx").size()) << name;
    const wxString path = wxString::FromUTF8(path_);
    chooser->SetPath(path);
    for (int spin = 0; spin < 500 && chooser->GetPath() != path; ++spin) {
      wxTheApp->Yield(true);
      wxMilliSleep(5);
    }
    return wxID_OK;
  }

 private:
  std::string folder_;
  std::string what_;
  std::string path_;
};

int ReceiveEntry() {
  for (const CMoreItem& item : MoreItems()) {
    if (IsMoreReceive(item.id)) return item.id;
  }
  return 0;
}

class ReceiveWindowTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    server_ = std::make_unique<CJackServer>();
    startError_.clear();
    server_->Start(startError_);
  }
  static void TearDownTestSuite() { server_.reset(); }

  void SetUp() override { ASSERT_EQ(startError_, "") << "JACK is needed (Debian: jackd2)"; }

  void StartSynth(std::optional<std::uint8_t> member, std::chrono::milliseconds pause = {}) {
    synth_ = std::make_unique<CSimulatedMs2000>(
        kSynthChannel, std::map<std::uint8_t, SimBytes>{{0x10, SynthDump(kFunctionCurrentProgram)},
                                                        {0x1C, SynthDump(kFunctionPrograms)},
                                                        {0x0F, SynthDump(kFunctionAllData)}});
    if (member) synth_->AnswerInquiryAs(*member);
    if (pause.count() > 0) synth_->SetFragmentPause(pause);
    std::string error;
    ASSERT_TRUE(synth_->Open(error)) << error;
  }

  static std::unique_ptr<CJackServer> server_;
  static std::string startError_;
  std::unique_ptr<CSimulatedMs2000> synth_;
  CTempFolder folder_;
  CProfileStore profile_{folder_.File("quillmoth.ini")};
};

std::unique_ptr<CJackServer> ReceiveWindowTest::server_;
std::string ReceiveWindowTest::startError_;

TEST_F(ReceiveWindowTest, EachKindArrivesByteForByteFillsStepOneAndTheAnswerSetsTheSynth) {
  struct Case {
    int kind;
    std::uint8_t function;
    std::optional<std::uint8_t> member;
    Synth synth;
    const char* offered;
  };
  const Case cases[] = {
      {0, kFunctionPrograms, kMemberMicroKorg, Synth::MicroKorg, "microKORG program dump"},
      {1, kFunctionCurrentProgram, kMemberMs2000R, Synth::Ms2000, "MS2000R current program dump"},
      // No answer to the inquiry: the synth chosen so far names it.
      {2, kFunctionAllData, std::nullopt, Synth::Ms2000, "MS2000 all data dump"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    StartSynth(c.member);
    const std::string saved = folder_.File("received" + std::to_string(c.kind) + ".syx");
    CPatchNameDlg dialog(profile_);
    dialog.UseMidiSystem("jack");
    dialog.SysExField().SetValue(wxString::FromUTF8(folder_.File("earlier.syx")));
    wxTEST_DIALOG(dialog.RunMoreEntry(ReceiveEntry()),
                  CExpectReceiveWindow({kSynthChannel + 1, c.kind, {}, false, nullptr}),
                  CExpectDumpChooser(folder_.Path().string(), c.offered, saved));
    EXPECT_EQ(ReadFile(saved), AsText(SynthDump(c.function)));
    EXPECT_EQ(dialog.SysExField().GetValue().utf8_string(), saved);
    EXPECT_EQ(dialog.SynthChoice(), CSynthModel(c.synth));
    if (c.synth != Synth::MicroKorg) continue;
    // Cubase then writes the microKORG's labels.
    const std::string script = folder_.File("bank.txt");
    dialog.ScriptField().SetValue(wxString::FromUTF8(script));
    wxCommandEvent click(wxEVT_BUTTON, kIdCubase);
    wxTEST_DIALOG(dialog.FindWindow(kIdCubase)->ProcessWindowEvent(click),
                  CExpectMessageBox(kMsgSuccess, wxICON_INFORMATION));
    CPatchBank bank;
    ASSERT_TRUE(bank.LoadSysEx(saved));
    EXPECT_EQ(ReadFile(script), RenderFormat(*FindFormat("cubase"), bank,
                                             {saved, CSynthModel(Synth::MicroKorg), ""}));
  }
  // The window's choices are remembered.
  EXPECT_EQ(profile_.GetProfileString(kProfileSection, kProfileInputKey, ""), kSimulatorOut);
  EXPECT_EQ(profile_.GetProfileString(kProfileSection, kProfileChannelKey, ""), "5");
  EXPECT_EQ(profile_.GetProfileString(kProfileSection, kProfileKindKey, ""), "all");
}

TEST_F(ReceiveWindowTest, CancelHalfWayAndAWrongChannelSaveNothing) {
  StartSynth(kMemberMs2000, std::chrono::milliseconds(82));  // at MIDI's own speed
  const auto halfWay = [](CReceiveDlg& window) {
    return Named<wxGauge>(window, "progress").GetValue() > 300;
  };
  std::string status;
  CPatchNameDlg dialog(profile_);
  dialog.UseMidiSystem("jack");
  wxTEST_DIALOG(dialog.RunMoreEntry(ReceiveEntry()),
                CExpectReceiveWindow({kSynthChannel + 1, 0, halfWay, true, &status}));
  EXPECT_NE(status.find(kReceiveAsked), std::string::npos) << status;
  // A wrong channel: the synth keeps quiet, the window says what to check.
  wxTEST_DIALOG(dialog.RunMoreEntry(ReceiveEntry()),
                CExpectReceiveWindow({kSynthChannel + 2, 1, {}, true, &status}));
  EXPECT_EQ(status.rfind("No complete answer from the synth", 0), 0u) << status;
  EXPECT_NE(status.find("global MIDI channel is 6"), std::string::npos) << status;
  EXPECT_EQ(dialog.SysExField().GetValue(), "");
  EXPECT_EQ(folder_.EntryCount(), 1u) << "the profile alone";
}

TEST(ReceiveWindow, ListsNoPortsCleanlyWithoutAMidiServer) {
  CTempFolder folder;
  CProfileStore profile(folder.File("quillmoth.ini"));
  setenv("JACK_DEFAULT_SERVER", "quillmoth-no-such-server", 1);
  setenv("JACK_NO_START_SERVER", "1", 1);
  CReceiveDlg window(nullptr, profile, "", CSynthModel(), "jack");
  const std::string status = StatusOf(window);
  EXPECT_EQ(status.rfind("no MIDI ports found", 0), 0u) << status;
  EXPECT_FALSE(window.FindWindow("receive")->IsEnabled());
  EXPECT_EQ(Named<wxChoice>(window, "input").GetCount(), 0u);
  EXPECT_EQ(folder.EntryCount(), 0u);
}

}  // namespace
