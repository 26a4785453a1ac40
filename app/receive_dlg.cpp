// The receive window's controls, its timer-driven receive and the save of the answer.
#include "app/receive_dlg.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/sizer.h>

#include <algorithm>
#include <ctime>
#include <iterator>

#include "app/app_texts.h"
#include "app/chooser_paths.h"
#include "app/message_box.h"
#include "app/path_text.h"
#include "generate/messages.h"
#include "generate/safe_writer.h"
#include "midi/dump_file_name.h"
#include "midi/open_midi_system.h"
#include "midi/receive_failure.h"
#include "midi/receive_progress_text.h"
#include "patchbank/ms2000_wire.h"

namespace {

constexpr int kTimerInterval = 10;  // milliseconds: a smooth bar, an idle processor
constexpr int kGaugeRange = 1000;

std::chrono::milliseconds Now() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
}

wxChoice* Choice(wxWindow* parent, const wxString& name, const wxArrayString& items) {
  auto* choice = new wxChoice(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, items, 0,
                              wxDefaultValidator, name);
  if (!items.empty()) choice->SetSelection(0);
  return choice;
}

void Select(wxChoice& choice, const std::string& remembered) {
  const int found = choice.FindString(FromCoreText(remembered), true);
  if (found != wxNOT_FOUND) choice.SetSelection(found);
}

}  // namespace

CReceiveDlg::CReceiveDlg(wxWindow* parent, CProfileStore& profile, const wxString& dumpPath,
                         const CSynthModel& synth, const std::string& api)
    : wxDialog(parent, wxID_ANY, kReceiveCaption, wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE),
      profile_(profile),
      dumpPath_(dumpPath),
      synth_(synth) {
  CreateControls();
  ListPorts(api);
  Bind(wxEVT_BUTTON, &CReceiveDlg::OnReceive, this, receive_->GetId());
  Bind(wxEVT_BUTTON, &CReceiveDlg::OnCancel, this, wxID_CANCEL);
  Bind(wxEVT_CLOSE_WINDOW, &CReceiveDlg::OnClose, this);
  Bind(wxEVT_TIMER, &CReceiveDlg::OnTimer, this);
  CentreOnParent();
}

CReceiveDlg::~CReceiveDlg() { timer_.Stop(); }

void CReceiveDlg::CreateControls() {
  wxArrayString channels;
  for (int channel = 1; channel <= 16; ++channel) channels.Add(wxString::Format("%d", channel));
  wxArrayString kinds;
  for (const ms2000::CDumpKindFacts& kind : ms2000::kDumpKinds) kinds.Add(kind.title);
  input_ = Choice(this, "input", {});
  output_ = Choice(this, "output", {});
  channel_ = Choice(this, "channel", channels);
  kind_ = Choice(this, "kind", kinds);
  gauge_ = new wxGauge(this, wxID_ANY, kGaugeRange, wxDefaultPosition, wxDefaultSize,
                       wxGA_HORIZONTAL | wxGA_SMOOTH, wxDefaultValidator, "progress");
  progress_ =
      new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, "bytes");
  status_ =
      new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, "status");
  receive_ = new wxButton(this, wxID_ANY, kReceiveLabel, wxDefaultPosition, wxDefaultSize, 0,
                          wxDefaultValidator, "receive");
  auto* cancel = new wxButton(this, wxID_CANCEL, kCancelLabel);

  auto* fields = new wxFlexGridSizer(2, wxSize(8, 6));
  fields->AddGrowableCol(1);
  const std::pair<const char*, wxChoice*> rows[] = {{kMidiInputLabel, input_},
                                                    {kMidiOutputLabel, output_},
                                                    {kChannelLabel, channel_},
                                                    {kKindLabel, kind_}};
  for (const auto& [label, choice] : rows) {
    fields->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(choice, 1, wxEXPAND);
  }
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  buttons->Add(receive_, 0, wxRIGHT, 6);
  buttons->Add(cancel);
  auto* all = new wxBoxSizer(wxVERTICAL);
  const auto padded = [](int sides) { return wxSizerFlags().Expand().Border(sides, 10); };
  all->Add(fields, padded(wxALL));
  all->Add(gauge_, padded(wxLEFT | wxRIGHT));
  all->Add(progress_, padded(wxLEFT | wxRIGHT | wxTOP));
  all->Add(status_, padded(wxLEFT | wxRIGHT | wxTOP));
  all->Add(buttons, padded(wxALL));
  all->SetMinSize(FromDIP(wxSize(420, -1)));
  SetSizerAndFit(all);
  receive_->SetDefault();
}

void CReceiveDlg::ListPorts(const std::string& api) {
  ports_ = std::make_unique<CRtMidiSystem>();
  std::string error;
  if (!OpenMidiSystem(*ports_, api, error)) {
    ports_.reset();
    receive_->Disable();
    ShowStatus(FromCoreText(error));
    return;
  }
  for (const std::string& name : ports_->InputNames()) input_->Append(FromCoreText(name));
  for (const std::string& name : ports_->OutputNames()) output_->Append(FromCoreText(name));
  if (!input_->IsEmpty()) input_->SetSelection(0);
  if (!output_->IsEmpty()) output_->SetSelection(0);
  const auto get = [this](const char* key) {
    return profile_.GetProfileString(kProfileSection, key, "");
  };
  Select(*input_, get(kProfileInputKey));
  Select(*output_, get(kProfileOutputKey));
  Select(*channel_, get(kProfileChannelKey));
  if (const auto kind = DumpKindOfWord(get(kProfileKindKey))) {
    kind_->SetSelection(
        static_cast<int>(std::find(std::begin(kAllDumpKinds), std::end(kAllDumpKinds), *kind) -
                         std::begin(kAllDumpKinds)));
  }
  // A system with inputs only, or outputs only, has nothing to receive through.
  if (input_->IsEmpty() || output_->IsEmpty()) receive_->Disable();
  ShowStatus(kReceiveHint);
}

void CReceiveDlg::Remember() {
  const auto put = [this](const char* key, const wxString& value) {
    profile_.WriteProfileString(kProfileSection, key, ToCoreText(value));
  };
  put(kProfileInputKey, input_->GetStringSelection());
  put(kProfileOutputKey, output_->GetStringSelection());
  put(kProfileChannelKey, channel_->GetStringSelection());
  put(kProfileKindKey, DumpKindWord(kAllDumpKinds[kind_->GetSelection()]));
}

void CReceiveDlg::OnReceive(wxCommandEvent&) {
  if (!ports_ || input_->GetSelection() < 0 || output_->GetSelection() < 0) return;
  Remember();
  connected_ = std::make_unique<CRtMidiSystem>();
  std::string error;
  wxString system = wxString::FromUTF8(ports_->Name()).Lower();
  if (!connected_->Open(ToCoreText(system), error) ||
      !connected_->Connect(static_cast<unsigned>(input_->GetSelection()),
                           static_cast<unsigned>(output_->GetSelection()), error)) {
    connected_.reset();
    ShowStatus(wxString::FromUTF8("Could not open the MIDI ports: " + error));
    return;
  }
  const CReceiveRequest request{kAllDumpKinds[kind_->GetSelection()],
                                channel_->GetSelection(),
                                true,
                                connected_->HoldsExclusiveUntilComplete(),
                                {}};
  session_.emplace(request, Now());
  for (wxWindow* control : {static_cast<wxWindow*>(input_), static_cast<wxWindow*>(output_),
                            static_cast<wxWindow*>(channel_), static_cast<wxWindow*>(kind_),
                            static_cast<wxWindow*>(receive_)}) {
    control->Disable();
  }
  gauge_->SetValue(0);
  ShowStatus(kReceiveAsked);
  timer_.Start(kTimerInterval);
}

void CReceiveDlg::OnTimer(wxTimerEvent&) {
  if (!session_) return;
  while (auto message = session_->TakeMessage()) {
    std::string error;
    if (!connected_->Send(*message, error)) session_->SendFailed(error, Now());
  }
  MidiBytes bytes;
  connected_->TakeReceived(bytes);
  session_->Feed(bytes, Now());
  if (!session_->Identifying()) session_->InputFailed(connected_->InputFault());
  session_->Tick(Now());
  if (!session_->Identifying()) {
    const CReceiveProgress progress = session_->Progress(Now());
    gauge_->SetValue(static_cast<int>(ProgressParts(progress, kGaugeRange)));
    progress_->SetLabel(wxString::FromUTF8(ProgressText(progress)));
  }
  if (session_->Done()) Finish();
}

void CReceiveDlg::Stop() {
  timer_.Stop();
  session_.reset();
  connected_.reset();
  for (wxWindow* control : {static_cast<wxWindow*>(input_), static_cast<wxWindow*>(output_),
                            static_cast<wxWindow*>(channel_), static_cast<wxWindow*>(kind_)}) {
    control->Enable(ports_ != nullptr);
  }
  receive_->Enable(ports_ && !input_->IsEmpty() && !output_->IsEmpty());
}

void CReceiveDlg::Finish() {
  timer_.Stop();
  const CReceiveResult result = session_->Result();
  const std::optional<CDeviceIdentity> identity = session_->Identity();
  const DumpKind kind = session_->Request().kind;
  const int channel = session_->Request().channel;
  Stop();
  if (result.outcome != ReceiveOutcome::Received) {
    gauge_->SetValue(0);
    ShowStatus(wxString::FromUTF8(ReceiveFailureText(result, kind, channel, kWindowWording)));
    return;
  }
  gauge_->SetValue(kGaugeRange);
  const std::optional<CSynthModel> answer = identity ? SynthModelOf(*identity) : std::nullopt;
  const std::string model =
      identity && answer ? DescribeIdentity(*identity) : synth_.GetModelName();
  std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  const CChooserStart start = ChooserStartFor(dumpPath_, false);
  wxFileDialog chooser(this, kSaveDumpPrompt, start.folder,
                       FromCoreText(DumpFileName(model.c_str(), kind, local)), kSysExWildcard,
                       wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (chooser.ShowModal() != wxID_OK) {
    ShowStatus(kReceiveNotSaved);
    return;
  }
  const wxString path = chooser.GetPath();
  const std::string content(result.dump.begin(), result.dump.end());
  const WriteOutcome outcome = WriteFileSafely(ToCoreText(path), content);
  if (outcome != WriteOutcome::Written) {
    ShowMessageBox(this,
                   FromCoreText(WriteOutcomeMessage(outcome, WrittenFile::Dump, ToCoreText(path))),
                   wxICON_WARNING);
    ShowStatus(kReceiveNotSaved);
    return;
  }
  received_ = CReceivedDump{path, answer};
  Close(wxID_OK);
}

void CReceiveDlg::Close(int code) {
  SetReturnCode(code);
  if (IsModal()) EndModal(code);
}

void CReceiveDlg::OnCancel(wxCommandEvent&) {
  Stop();
  Close(wxID_CANCEL);
}

void CReceiveDlg::OnClose(wxCloseEvent&) {
  Stop();
  Close(wxID_CANCEL);
}

void CReceiveDlg::ShowStatus(const wxString& text) {
  status_->SetLabel(text);
  status_->Wrap(GetClientSize().GetWidth() - FromDIP(20));
  Layout();
  Fit();
}
