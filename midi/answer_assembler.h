// Picks the synth's answer out of a MIDI byte stream, whatever the fragments it comes in: a dump
// or refusal, or the Identity Reply to a Device Inquiry.
#pragma once

#include <cstdint>

#include "midi/ms2000_messages.h"

class CAnswerAssembler {
 public:
  enum class Event {
    None,
    Complete,  // the answer's F7 arrived
    Broken,    // the answer was cut off by another message
    TooLong,   // the answer goes on past its kind's length, or another exclusive past any dump's
  };

  enum class Awaited {
    Dump,      // F0 42 3g 58 on `channel` with a dump or refusal function
    Identity,  // F0 7E 0g 06 02 from the device on `channel` or from any device
  };

  // `channel` 0-15.
  explicit CAnswerAssembler(int channel, Awaited awaited = Awaited::Dump)
      : channel_(channel), awaited_(awaited) {}

  Event Feed(std::uint8_t byte);
  // Gives up the exclusive message in progress, the answer included.
  void Abandon();

  bool InExclusive() const { return state_ != State::Outside; }
  bool InAnswer() const { return state_ == State::Answer; }
  // The answer so far: whole after Complete, cut off after Broken.
  const MidiBytes& Answer() const { return message_; }

 private:
  enum class State { Outside, Header, Foreign, Answer };

  void ClassifyHeader();

  int channel_;
  Awaited awaited_;
  State state_ = State::Outside;
  std::size_t answerSize_ = 0;
  std::size_t exclusiveSize_ = 0;  // bytes of the exclusive in progress, ours or not
  MidiBytes message_;
};
