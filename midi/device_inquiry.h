// Asking the synth who it is: the universal Device Inquiry and the Identity Reply it answers with.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "midi/answer_assembler.h"
#include "midi/midi_port.h"
#include "midi/ms2000_messages.h"
#include "patchbank/synth_model.h"

struct CDeviceIdentity {
  std::vector<std::uint8_t> manufacturer;  // one byte, or three beginning with 00
  std::array<std::uint8_t, 2> family;      // as sent: low byte first
  std::array<std::uint8_t, 2> member;
  std::array<std::uint8_t, 4> version;
};

// F0 7E dev 06 02, the manufacturer (3 bytes at most), family 2, member 2, version 4, F7.
inline constexpr std::size_t kLongestIdentityReply = 5 + 3 + 2 + 2 + 4 + 1;

// F0 7E 0g 06 01 F7: asks the device on `channel` (0-15), as the Korg synths number themselves.
MidiBytes DeviceInquiry(int channel);

// True when the first five bytes of `message` open an Identity Reply from the device on
// `channel` (0-15) or from any device.
bool IsIdentityReplyHeader(const MidiBytes& message, int channel);
// The identity in `message`, a whole exclusive, when it is an Identity Reply from the device on
// `channel` (0-15).
std::optional<CDeviceIdentity> ParseIdentityReply(const MidiBytes& message, int channel);

// "MS2000", "MS2000R" or "microKORG"; any other device by its codes in hex, e.g.
// "unknown device (manufacturer 42, family 58 00, member 7F 00, version 01 00 00 00)".
std::string DescribeIdentity(const CDeviceIdentity& identity);
// The model whose labels the device shows, for the synths DescribeIdentity() names.
std::optional<CSynthModel> SynthModelOf(const CDeviceIdentity& identity);

// The wait for the Identity Reply, driven by the bytes that arrive and the clock: other messages
// are skipped, and without a reply in time there is none (older firmware does not answer).
class CIdentityQuery {
 public:
  static constexpr std::chrono::milliseconds kDefaultTimeout{1000};

  // The inquiry goes out at `now`.
  CIdentityQuery(int channel, std::chrono::milliseconds now,
                 std::chrono::milliseconds timeout = kDefaultTimeout);

  MidiBytes Request() const { return DeviceInquiry(channel_); }
  void Feed(const MidiBytes& bytes);
  void Tick(std::chrono::milliseconds now);
  // The inquiry could not be sent: no reply will come.
  void SendFailed() { done_ = true; }

  bool Done() const { return done_; }
  const std::optional<CDeviceIdentity>& Identity() const { return identity_; }

 private:
  int channel_;
  std::chrono::milliseconds deadline_;
  CAnswerAssembler assembler_;
  bool done_ = false;
  std::optional<CDeviceIdentity> identity_;
};

// Sends the inquiry and waits up to `timeout` for the reply. Nothing when the inquiry could not
// be sent or no reply came.
std::optional<CDeviceIdentity> AskIdentity(
    CMidiOutput& output, CMidiInput& input, CClock& clock, int channel,
    std::chrono::milliseconds timeout = CIdentityQuery::kDefaultTimeout);
