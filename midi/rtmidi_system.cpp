// RtMidi behind CMidiInput and CMidiOutput; RtMidi's exceptions and console chatter stay in here.
#include "midi/rtmidi_system.h"

#include <RtMidi.h>

#include <chrono>
#include <iostream>
#include <sstream>
#include <thread>

#include "midi/jack_input.h"
#include "midi/midi_system_texts.h"
#include "midi/quiet_drivers.h"

namespace {

constexpr char kClientName[] = "Quillmoth";
// Clock and sensing are dropped by RtMidi, so the queue only fills with what a synth plays.
constexpr unsigned kQueueSize = 4096;
// Room for a whole all-data dump in WinMM's exclusive buffers, as RtMidi advises for large ones.
constexpr unsigned kExclusiveBufferSize = 4096;
constexpr unsigned kExclusiveBufferCount = 16;
// Some cycles of a loaded server; the dummy driver's cycle is 21 ms.
constexpr std::chrono::milliseconds kJackConnectionSettling{300};
// Longer than the cycle of any usual JACK set-up (2048 frames at 48 kHz is 43 ms).
constexpr std::chrono::milliseconds kJackCycleAfterClose{100};

// RtMidi reports through a callback once one is set; before that it prints and throws.
void RecordError(RtMidiError::Type, const std::string& text, void* sink) {
  *static_cast<std::string*>(sink) = text;
}

// While alive, RtMidi's warnings on std::cerr go to a string instead of the user's terminal.
class CCapturedErrorStream {
 public:
  CCapturedErrorStream() : previous_(std::cerr.rdbuf(captured_.rdbuf())) {}
  CCapturedErrorStream(const CCapturedErrorStream&) = delete;
  CCapturedErrorStream& operator=(const CCapturedErrorStream&) = delete;
  ~CCapturedErrorStream() { std::cerr.rdbuf(previous_); }

 private:
  std::ostringstream captured_;
  std::streambuf* previous_;
};

// RtMidi's message without its "MidiInAlsa::initialize: " prefix and final full stop.
std::string Trimmed(const std::string& text) {
  std::string reason = text;
  const auto scope = reason.find("::");
  const auto colon = reason.find(": ", scope == std::string::npos ? 0 : scope);
  if (scope != std::string::npos && colon != std::string::npos) reason.erase(0, colon + 2);
  const auto first = reason.find_first_not_of(" \n");
  const auto last = reason.find_last_not_of(" .\n");
  return first == std::string::npos ? std::string() : reason.substr(first, last - first + 1);
}

template <typename Port>
std::vector<std::string> PortNames(Port& port) {
  std::vector<std::string> names;
  const unsigned count = port.getPortCount();
  for (unsigned i = 0; i < count; ++i) names.push_back(port.getPortName(i));
  return names;
}

}  // namespace

struct CRtMidiSystem::CImpl {
  std::string inError;
  std::string outError;
  std::unique_ptr<RtMidiIn> in;
  std::unique_ptr<RtMidiOut> out;
  std::vector<std::string> inputs;
  std::vector<std::string> outputs;
  std::unique_ptr<CMidiInput> jackInput;  // in place of RtMidi's input where JACK has one

  // RtMidi's JACK output frees its ring buffer while its process callback may still be reading
  // it. Once the port is closed the callback returns at once: let the cycle that may be under way
  // end before the output goes.
  CImpl() = default;
  CImpl(CImpl&&) = default;
  CImpl& operator=(CImpl&&) = delete;
  ~CImpl() {
    if (out && out->getCurrentApi() == RtMidi::UNIX_JACK && out->isPortOpen()) {
      out->closePort();
      std::this_thread::sleep_for(kJackCycleAfterClose);
    }
  }

  // False with the reason when RtMidi cannot reach `api`.
  bool OpenApi(RtMidi::Api api, std::string& error) {
    const CCapturedErrorStream quiet;
    try {
      in = std::make_unique<RtMidiIn>(api, kClientName, kQueueSize);
      in->setErrorCallback(RecordError, &inError);
      out = std::make_unique<RtMidiOut>(api, kClientName);
      out->setErrorCallback(RecordError, &outError);
      inputs = PortNames(*in);
      outputs = PortNames(*out);
    } catch (const RtMidiError&) {
      error = UnavailableSystemText(RtMidi::getApiName(api));
      in.reset();
      out.reset();
      return false;
    }
    // A server that is not running shows as a system without ports, with a warning.
    if (inputs.empty() && outputs.empty() && !inError.empty()) {
      error = UnavailableSystemText(RtMidi::getApiName(api));
      return false;
    }
    return true;
  }
};

CRtMidiSystem::CRtMidiSystem() : impl_(std::make_unique<CImpl>()) { QuietMidiDrivers(); }
CRtMidiSystem::~CRtMidiSystem() = default;

std::vector<std::string> CRtMidiSystem::CompiledSystems() {
  std::vector<RtMidi::Api> apis;
  RtMidi::getCompiledApi(apis);
  std::vector<std::string> names;
  for (const RtMidi::Api api : apis) {
    if (api != RtMidi::RTMIDI_DUMMY) names.push_back(RtMidi::getApiName(api));
  }
  return names;
}

bool CRtMidiSystem::Open(const std::string& api, std::string& error) {
  if (!api.empty()) {
    const RtMidi::Api chosen = RtMidi::getCompiledApiByName(api);
    if (chosen == RtMidi::UNSPECIFIED) {
      error = "unknown MIDI system \"" + api + "\"";
      return false;
    }
    std::string reason;
    if (impl_->OpenApi(chosen, reason)) return true;
    error = reason;
    return false;
  }
  // As RtMidi itself chooses, but a system that cannot be opened does not end the search.
  std::string reasons;
  bool openedOne = false;
  for (const auto& name : CompiledSystems()) {
    const RtMidi::Api candidate = RtMidi::getCompiledApiByName(name);
    std::string reason;
    CImpl attempt;
    if (!attempt.OpenApi(candidate, reason)) {
      reasons += (reasons.empty() ? "" : "\n  ") + reason;
      continue;
    }
    const bool hasPorts = !attempt.inputs.empty() || !attempt.outputs.empty();
    if (hasPorts || !openedOne) {
      // Callbacks point into the attempt's strings: give them the moved-to ones.
      impl_ = std::make_unique<CImpl>(std::move(attempt));
      impl_->in->setErrorCallback(RecordError, &impl_->inError);
      impl_->out->setErrorCallback(RecordError, &impl_->outError);
      openedOne = true;
    }
    if (hasPorts) return true;
  }
  if (openedOne) return true;
  error = reasons;
  return false;
}

std::string CRtMidiSystem::Name() const {
  return impl_->in ? RtMidi::getApiDisplayName(impl_->in->getCurrentApi()) : std::string();
}
std::vector<std::string> CRtMidiSystem::InputNames() const { return impl_->inputs; }
std::vector<std::string> CRtMidiSystem::OutputNames() const { return impl_->outputs; }

bool CRtMidiSystem::Connect(unsigned input, unsigned output, std::string& error) {
  const CCapturedErrorStream quiet;
  impl_->inError.clear();
  impl_->outError.clear();
  impl_->in->ignoreTypes(false, true, true);
  // WinMM receives exclusives into buffers of this size that RtMidi joins; the others ignore it.
  impl_->in->setBufferSize(kExclusiveBufferSize, kExclusiveBufferCount);
  // RtMidi's JACK input would hold an exclusive without end of any length until its F7.
  if (impl_->in->getCurrentApi() == RtMidi::UNIX_JACK && input < impl_->inputs.size()) {
    impl_->jackInput =
        OpenJackInput(std::string(kClientName) + " input", impl_->inputs[input], impl_->inError);
  }
  if (!impl_->jackInput && impl_->inError.empty()) {
    impl_->in->openPort(input, std::string(kClientName) + " in");
  }
  impl_->out->openPort(output, std::string(kClientName) + " out");
  error = Trimmed(impl_->inError.empty() ? impl_->outError : impl_->inError);
  // JACK applies new connections from a later cycle on: a request sent at once can be lost.
  if (error.empty() && impl_->in->getCurrentApi() == RtMidi::UNIX_JACK) {
    std::this_thread::sleep_for(kJackConnectionSettling);
  }
  return error.empty();
}

bool CRtMidiSystem::Send(const MidiBytes& message, std::string& error) {
  const CCapturedErrorStream quiet;
  impl_->outError.clear();
  impl_->out->sendMessage(message.data(), message.size());
  error = Trimmed(impl_->outError);
  return error.empty();
}

bool CRtMidiSystem::HoldsExclusiveUntilComplete() const {
  if (impl_->jackInput) return impl_->jackInput->HoldsExclusiveUntilComplete();
  return true;
}

CMidiInput::Fault CRtMidiSystem::InputFault() const {
  if (impl_->jackInput) return impl_->jackInput->InputFault();
  return Fault::None;
}

void CRtMidiSystem::TakeReceived(MidiBytes& bytes) {
  if (impl_->jackInput) {
    impl_->jackInput->TakeReceived(bytes);
    return;
  }
  std::vector<unsigned char> message;
  for (;;) {
    impl_->in->getMessage(&message);
    if (message.empty()) return;
    bytes.insert(bytes.end(), message.begin(), message.end());
  }
}
