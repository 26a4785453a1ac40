// The fake cable: fragments at MIDI speed, real-time bytes anywhere, answers on one channel.
#include "tests/midi/fake_synth.h"

#include <algorithm>

#include "midi/device_inquiry.h"
#include "midi/ms2000_messages.h"

CFakeSynth::CFakeSynth(CFakeClock& clock, int channel, CCableOptions options)
    : clock_(clock), channel_(channel), options_(options), random_(options.seed) {}

void CFakeSynth::Answer(std::uint8_t request, MidiBytes answer, milliseconds delay) {
  answers_[request] = {std::move(answer), delay};
}

void CFakeSynth::AnswerInquiry(MidiBytes reply, milliseconds delay) {
  inquiryReply_ = {std::move(reply), delay};
}

void CFakeSynth::Deliver(milliseconds at, MidiBytes bytes) { cable_.emplace(at, std::move(bytes)); }

milliseconds CFakeSynth::Stream(milliseconds at, const MidiBytes& bytes) {
  MidiBytes onCable;
  for (const std::uint8_t byte : bytes) {
    if (options_.realTime && random_() % 50 == 0) onCable.push_back(random_() % 2 ? 0xF8 : 0xFE);
    onCable.push_back(byte);
  }
  if (options_.holdsExclusive) {
    const milliseconds end = at + MidiTransferTime(bytes.size());
    Deliver(end, onCable);
    return end;
  }
  std::size_t position = 0;
  while (position < onCable.size()) {
    const std::size_t size = std::min<std::size_t>(1 + random_() % 600, onCable.size() - position);
    at += MidiTransferTime(size);
    Deliver(at, MidiBytes(onCable.begin() + static_cast<long>(position),
                          onCable.begin() + static_cast<long>(position + size)));
    position += size;
  }
  return at;
}

bool CFakeSynth::Send(const MidiBytes& message, std::string& error) {
  if (!sendError_.empty()) {
    error = sendError_;
    return false;
  }
  sent_.push_back(message);
  const bool request = message.size() == 6 && message[0] == 0xF0 && message[1] == 0x42 &&
                       message[2] == (0x30 | channel_) && message[3] == 0x58 && message[5] == 0xF7;
  const auto answer = request ? answers_.find(message[4]) : answers_.end();
  if (answer != answers_.end()) {
    Stream(clock_.Now() + answer->second.second, answer->second.first);
  }
  if (message == DeviceInquiry(channel_) && !inquiryReply_.first.empty()) {
    Stream(clock_.Now() + inquiryReply_.second, inquiryReply_.first);
  }
  return true;
}

void CFakeSynth::TakeReceived(MidiBytes& bytes) {
  const auto end = cable_.upper_bound(clock_.Now());
  for (auto item = cable_.begin(); item != end; ++item) {
    bytes.insert(bytes.end(), item->second.begin(), item->second.end());
  }
  cable_.erase(cable_.begin(), end);
}
