// An MS2000 on a fake cable, on a fake clock: the receiver's tests run in no time at all.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "midi/midi_port.h"

using std::chrono::milliseconds;

class CFakeClock final : public CClock {
 public:
  milliseconds Now() override { return now_; }
  void SleepFor(milliseconds duration) override { now_ += duration; }

 private:
  milliseconds now_{0};
};

struct CCableOptions {
  bool holdsExclusive = false;  // hand over exclusives whole, as RtMidi does
  unsigned seed = 1;            // fragment sizes and where real-time bytes fall
  bool realTime = true;         // clock and active sensing bytes scattered through the stream
};

class CFakeSynth final : public CMidiOutput, public CMidiInput {
 public:
  // The synth answers requests on `channel` (0-15) only, like the real one.
  CFakeSynth(CFakeClock& clock, int channel, CCableOptions options = {});

  // What the synth sends for the request with function `request`, `delay` after it.
  void Answer(std::uint8_t request, MidiBytes answer, milliseconds delay = milliseconds(40));
  // What it sends for a Device Inquiry on its channel, `delay` after it; by default nothing.
  void AnswerInquiry(MidiBytes reply, milliseconds delay = milliseconds(10));
  // Bytes on the cable at `at` (from the clock's start), whatever the requests.
  void Deliver(milliseconds at, MidiBytes bytes);
  // Bytes sent in fragments at MIDI speed from `at` on; returns when the last one arrives.
  milliseconds Stream(milliseconds at, const MidiBytes& bytes);
  void FailSending(std::string reason) { sendError_ = std::move(reason); }
  // From `at` on, the input reports `fault`.
  void FailInput(milliseconds at, Fault fault) { inputFault_ = {at, fault}; }

  const std::vector<MidiBytes>& Sent() const { return sent_; }

  bool Send(const MidiBytes& message, std::string& error) override;
  void TakeReceived(MidiBytes& bytes) override;
  bool HoldsExclusiveUntilComplete() const override { return options_.holdsExclusive; }
  Fault InputFault() const override {
    return clock_.Now() >= inputFault_.first ? inputFault_.second : Fault::None;
  }

 private:
  CFakeClock& clock_;
  int channel_;
  CCableOptions options_;
  std::mt19937 random_;
  std::map<std::uint8_t, std::pair<MidiBytes, milliseconds>> answers_;
  std::pair<MidiBytes, milliseconds> inquiryReply_;
  std::multimap<milliseconds, MidiBytes> cable_;
  std::vector<MidiBytes> sent_;
  std::string sendError_;
  std::pair<milliseconds, Fault> inputFault_{milliseconds::max(), Fault::None};
};
