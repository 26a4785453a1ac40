// The dump receiver: the MS2000's answer to a dump request, picked out of the bytes that arrive
// and judged against the clock. Front ends feed it bytes and clock ticks and read its progress
// and its result; ReceiveDump() is the blocking loop around it.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include "midi/answer_assembler.h"
#include "midi/device_inquiry.h"
#include "midi/midi_port.h"
#include "midi/ms2000_messages.h"

enum class ReceiveOutcome {
  Received,    // a complete dump of the requested kind, checked by the dump reader
  SendFailed,  // the request could not be sent; `detail` has the driver's reason
  NoAnswer,    // nothing from the synth on this channel in time
  Refused,     // the synth answered with a data load error
  Broken,      // the answer is incomplete or corrupt; `detail` has the reader's reason
  WrongKind,   // a whole dump, but not of the kind asked for; see `receivedKind`
  TooLong,     // the answer went on past its length, or another exclusive past any dump's
  Flooded,     // more arrived at once than the input holds
  ServerLost,  // the MIDI server went away
};

struct CReceiveResult {
  ReceiveOutcome outcome;
  MidiBytes dump;  // only for Received
  std::string detail;
  std::optional<DumpKind> receivedKind;
};

struct CReceiveTimeouts {
  std::chrono::milliseconds answer{5000};  // from the request to the answer's first byte
  std::chrono::milliseconds gap{3000};     // between two bytes of an exclusive message
};

struct CReceiveProgress {
  bool answerStarted;
  std::size_t received;                // bytes of the answer so far
  std::size_t expected;                // the whole dump's length
  std::chrono::milliseconds timeLeft;  // at MIDI speed
  // The input holds the answer back until it is complete: `received` stays 0 until then, and
  // `timeLeft` counts down from the request.
  bool held;
};

class CReceiveObserver {
 public:
  virtual ~CReceiveObserver() = default;
  // Called after the request went out, then on every look at the input until the end.
  virtual void OnProgress(const CReceiveProgress& progress) = 0;
  // Once the Device Inquiry is over, before the dump is asked for; nothing when the synth did
  // not answer it.
  virtual void OnIdentified(const std::optional<CDeviceIdentity>& identity) {
    static_cast<void>(identity);
  }
};

class CDumpReceiver {
 public:
  // `channel` 0-15; the request goes out at `now`. `held`: the input passes exclusives on only
  // once complete, so the wait for the answer allows for its time on the cable.
  CDumpReceiver(DumpKind kind, int channel, std::chrono::milliseconds now, bool held,
                const CReceiveTimeouts& timeouts = {});

  MidiBytes Request() const { return DumpRequest(kind_, channel_); }
  // Bytes as they arrived at `now`, in any fragments; those after the end are ignored.
  void Feed(const MidiBytes& bytes, std::chrono::milliseconds now);
  // Checks the gap between bytes and the deadline of the answer.
  void Tick(std::chrono::milliseconds now);
  // Ends the receive from outside: the request could not be sent, the input failed.
  void Fail(ReceiveOutcome outcome, std::string detail = {});

  bool Done() const { return result_.has_value(); }
  const CReceiveResult& Result() const { return *result_; }
  CReceiveProgress Progress(std::chrono::milliseconds now) const;
  DumpKind Kind() const { return kind_; }
  int Channel() const { return channel_; }

 private:
  DumpKind kind_;
  int channel_;
  bool held_;
  CReceiveTimeouts timeouts_;
  std::chrono::milliseconds start_;
  std::chrono::milliseconds lastByte_;
  CAnswerAssembler assembler_;
  std::optional<CReceiveResult> result_;
};

// What a whole or cut-off answer to a request for `kind` amounts to: a refusal, a dump the reader
// rejects, a dump of another kind, or the dump asked for.
CReceiveResult ExamineAnswer(const MidiBytes& answer, DumpKind kind);

// Sends the request for `kind` on `channel` (0-15) and waits for the answer, skipping other
// messages and real-time bytes.
CReceiveResult ReceiveDump(CMidiOutput& output, CMidiInput& input, CClock& clock, DumpKind kind,
                           int channel, CReceiveObserver& observer,
                           const CReceiveTimeouts& timeouts = {});
