// Device Inquiry, Identity Reply and the synths of the MS2000's family that answer it.
#include "midi/device_inquiry.h"

#include <cstdio>

#include "patchbank/ms2000_wire.h"

namespace {

using ms2000::kExclusiveEnd;
using ms2000::kExclusiveStart;
constexpr std::uint8_t kNonRealTime = 0x7E;
constexpr std::uint8_t kAllDevices = 0x7F;
constexpr std::uint8_t kGeneralInformation = 0x06;
constexpr std::uint8_t kIdentityRequest = 0x01;
constexpr std::uint8_t kIdentityReply = 0x02;
// F0 7E dev 06 02, the manufacturer, family 2, member 2, version 4, F7.
constexpr std::size_t kReplySizeWithoutManufacturer = 5 + 2 + 2 + 4 + 1;
constexpr std::size_t kLongestReply = kReplySizeWithoutManufacturer + 3;

// The MS2000 family's identity: Korg, family 58 00 (the model id of its exclusives).
struct CKnownSynth {
  std::uint8_t member;
  const char* name;
  Synth synth;
};

// The member codes: 01 (MS2000) and 08 (MS2000R); 11 for the microKORG is what reports of its
// MIDI implementation give, still to be confirmed on a unit. Any other member is shown by its
// codes.
constexpr CKnownSynth kKnownSynths[] = {
    {0x01, "MS2000", Synth::Ms2000},
    {0x08, "MS2000R", Synth::Ms2000},
    {0x11, "microKORG", Synth::MicroKorg},
};

const CKnownSynth* FindKnown(const CDeviceIdentity& identity) {
  const bool family = identity.manufacturer == std::vector<std::uint8_t>{ms2000::kKorgId} &&
                      identity.family[0] == ms2000::kModelId && identity.family[1] == 0x00;
  if (!family || identity.member[1] != 0x00) return nullptr;
  for (const CKnownSynth& known : kKnownSynths) {
    if (known.member == identity.member[0]) return &known;
  }
  return nullptr;
}

std::string Hex(const std::uint8_t* bytes, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    char byte[4];
    std::snprintf(byte, sizeof byte, i == 0 ? "%02X" : " %02X", bytes[i]);
    text += byte;
  }
  return text;
}

// Whole exclusive messages out of a byte stream in any fragments, real-time bytes left out.
class CExclusiveCollector {
 public:
  // True when `byte` completed a message, then in Message().
  bool Feed(std::uint8_t byte) {
    if (ms2000::IsRealTime(byte)) return false;
    if (byte == kExclusiveStart) {
      message_.assign(1, byte);
      inside_ = true;
      return false;
    }
    if (!inside_) return false;
    if (byte >= 0x80 && byte != kExclusiveEnd) {
      inside_ = false;  // cut off by another message
      return false;
    }
    message_.push_back(byte);
    // Longer than any reply: not one, and an exclusive without end must not be held.
    if (message_.size() > kLongestReply) inside_ = false;
    if (!inside_ || byte != kExclusiveEnd) return false;
    inside_ = false;
    return true;
  }
  const MidiBytes& Message() const { return message_; }

 private:
  bool inside_ = false;
  MidiBytes message_;
};

}  // namespace

MidiBytes DeviceInquiry(int channel) {
  return {kExclusiveStart,     kNonRealTime,     static_cast<std::uint8_t>(channel & 0x0F),
          kGeneralInformation, kIdentityRequest, kExclusiveEnd};
}

std::optional<CDeviceIdentity> ParseIdentityReply(const MidiBytes& message, int channel) {
  if (message.size() < 6 || message[0] != kExclusiveStart || message[1] != kNonRealTime ||
      message[3] != kGeneralInformation || message[4] != kIdentityReply ||
      message.back() != kExclusiveEnd) {
    return std::nullopt;
  }
  if (message[2] != (channel & 0x0F) && message[2] != kAllDevices) return std::nullopt;
  const std::size_t manufacturerSize = message[5] == 0x00 ? 3 : 1;
  if (message.size() != kReplySizeWithoutManufacturer + manufacturerSize) return std::nullopt;
  for (std::size_t i = 1; i + 1 < message.size(); ++i) {
    if (message[i] >= 0x80) return std::nullopt;
  }
  CDeviceIdentity identity;
  auto field = message.begin() + 5;
  identity.manufacturer.assign(field, field + static_cast<long>(manufacturerSize));
  field += static_cast<long>(manufacturerSize);
  for (std::uint8_t& byte : identity.family) byte = *field++;
  for (std::uint8_t& byte : identity.member) byte = *field++;
  for (std::uint8_t& byte : identity.version) byte = *field++;
  return identity;
}

std::string DescribeIdentity(const CDeviceIdentity& identity) {
  if (const CKnownSynth* known = FindKnown(identity)) return known->name;
  return "unknown device (manufacturer " +
         Hex(identity.manufacturer.data(), identity.manufacturer.size()) + ", family " +
         Hex(identity.family.data(), identity.family.size()) + ", member " +
         Hex(identity.member.data(), identity.member.size()) + ", version " +
         Hex(identity.version.data(), identity.version.size()) + ")";
}

std::optional<CSynthModel> SynthModelOf(const CDeviceIdentity& identity) {
  if (const CKnownSynth* known = FindKnown(identity)) return CSynthModel(known->synth);
  return std::nullopt;
}

std::optional<CDeviceIdentity> AskIdentity(CMidiOutput& output, CMidiInput& input, CClock& clock,
                                           int channel, std::chrono::milliseconds timeout) {
  std::string error;
  if (!output.Send(DeviceInquiry(channel), error)) return std::nullopt;
  const auto deadline = clock.Now() + timeout;
  CExclusiveCollector collector;
  MidiBytes fragment;
  for (;;) {
    fragment.clear();
    input.TakeReceived(fragment);
    for (const std::uint8_t byte : fragment) {
      if (!collector.Feed(byte)) continue;
      if (auto identity = ParseIdentityReply(collector.Message(), channel)) return identity;
    }
    if (clock.Now() > deadline) return std::nullopt;
    clock.SleepFor(kPollInterval);
  }
}
