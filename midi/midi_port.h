// What the dump receiver needs from a MIDI system: bytes out, bytes in, and a clock.
#pragma once

#include <chrono>
#include <string>

#include "midi/ms2000_messages.h"

class CMidiOutput {
 public:
  virtual ~CMidiOutput() = default;
  // False with the driver's reason in `error` when the message could not be sent.
  virtual bool Send(const MidiBytes& message, std::string& error) = 0;
};

class CMidiInput {
 public:
  virtual ~CMidiInput() = default;
  // Appends the bytes that arrived since the last call, in any fragments; never waits.
  virtual void TakeReceived(MidiBytes& bytes) = 0;
  // True when the driver hands over an exclusive message only once its F7 has arrived, so a
  // long answer shows no bytes at all until it is complete.
  virtual bool HoldsExclusiveUntilComplete() const = 0;

  enum class Fault {
    None,
    ServerLost,  // the MIDI server (JACK) went away: nothing more can arrive
    Overflowed,  // more arrived between two calls of TakeReceived() than the input holds
  };
  // Once not None, the bytes that follow are missing or never come.
  virtual Fault InputFault() const { return Fault::None; }
};

// How long a receiving loop sleeps between two looks at the input: short enough for a smooth
// progress bar, long enough to leave the processor alone.
inline constexpr std::chrono::milliseconds kPollInterval{5};

class CClock {
 public:
  virtual ~CClock() = default;
  virtual std::chrono::milliseconds Now() = 0;
  virtual void SleepFor(std::chrono::milliseconds duration) = 0;
};

class CSystemClock final : public CClock {
 public:
  std::chrono::milliseconds Now() override;
  void SleepFor(std::chrono::milliseconds duration) override;
};
