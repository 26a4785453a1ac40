// Asking the synth who it is: the universal Device Inquiry and the Identity Reply it answers with.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "midi/midi_port.h"
#include "midi/ms2000_messages.h"
#include "patchbank/synth_model.h"

struct CDeviceIdentity {
  std::vector<std::uint8_t> manufacturer;  // one byte, or three beginning with 00
  std::array<std::uint8_t, 2> family;      // as sent: low byte first
  std::array<std::uint8_t, 2> member;
  std::array<std::uint8_t, 4> version;
};

// F0 7E 0g 06 01 F7: asks the device on `channel` (0-15), as the Korg synths number themselves.
MidiBytes DeviceInquiry(int channel);

// The identity in `message`, a whole exclusive, when it is an Identity Reply from the device on
// `channel` (0-15).
std::optional<CDeviceIdentity> ParseIdentityReply(const MidiBytes& message, int channel);

// "MS2000", "MS2000R" or "microKORG"; any other device by its codes in hex, e.g.
// "unknown device (manufacturer 42, family 58 00, member 7F 00, version 01 00 00 00)".
std::string DescribeIdentity(const CDeviceIdentity& identity);
// The model whose labels the device shows, for the three synths DescribeIdentity() names.
std::optional<CSynthModel> SynthModelOf(const CDeviceIdentity& identity);

// Sends the inquiry and waits up to `timeout` for the reply, skipping other messages. Nothing
// when the inquiry could not be sent or no reply came: older firmware does not answer it.
std::optional<CDeviceIdentity> AskIdentity(
    CMidiOutput& output, CMidiInput& input, CClock& clock, int channel,
    std::chrono::milliseconds timeout = std::chrono::milliseconds(1000));
