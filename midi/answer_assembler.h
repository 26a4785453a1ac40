// Picks the MS2000's answer out of a MIDI byte stream, whatever the fragments it comes in.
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

  // Answers are exclusive messages F0 42 3g 58 on `channel` (0-15) with a dump or refusal function.
  explicit CAnswerAssembler(int channel) : channel_(channel) {}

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
  State state_ = State::Outside;
  std::size_t answerSize_ = 0;
  std::size_t exclusiveSize_ = 0;  // bytes of the exclusive in progress, ours or not
  MidiBytes message_;
};
