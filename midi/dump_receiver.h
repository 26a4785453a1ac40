// Asks the MS2000 for a dump and records its answer.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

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
};

// What a whole or cut-off answer to a request for `kind` amounts to: a refusal, a dump the reader
// rejects, a dump of another kind, or the dump asked for.
CReceiveResult ExamineAnswer(const MidiBytes& answer, DumpKind kind);

// Sends the request for `kind` on `channel` (0-15) and waits for the answer, skipping other
// messages and real-time bytes. When `input` holds exclusives back until complete, the wait for
// the answer also allows for the dump's transfer time at MIDI speed.
CReceiveResult ReceiveDump(CMidiOutput& output, CMidiInput& input, CClock& clock, DumpKind kind,
                           int channel, CReceiveObserver& observer,
                           const CReceiveTimeouts& timeouts = {});
