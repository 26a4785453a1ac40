// Device Inquiry, Identity Reply and the synths of the MS2000's family that answer it.
#include "midi/device_inquiry.h"

#include <cstdio>

#include "patchbank/ms2000_wire.h"
#include "patchbank/synth_rows.h"

namespace {

using ms2000::kExclusiveEnd;
using ms2000::kExclusiveStart;
constexpr std::uint8_t kNonRealTime = 0x7E;
constexpr std::uint8_t kAllDevices = 0x7F;
constexpr std::uint8_t kGeneralInformation = 0x06;
constexpr std::uint8_t kIdentityRequest = 0x01;
constexpr std::uint8_t kIdentityReply = 0x02;
// F0 7E dev 06 02, the manufacturer, family 2, member 2, version 4, F7.
constexpr std::size_t kReplySizeWithoutManufacturer = kLongestIdentityReply - 3;

struct CKnownMember {
  const CSynthRow* row;
  const CSynthMember* member;
};

// The MS2000 family's identity: Korg, family 58 00 (the model id of its exclusives), and a
// member of one of the synth rows.
std::optional<CKnownMember> FindKnown(const CDeviceIdentity& identity) {
  const bool family = identity.manufacturer == std::vector<std::uint8_t>{ms2000::kKorgId} &&
                      identity.family[0] == ms2000::kModelId && identity.family[1] == 0x00;
  if (!family || identity.member[1] != 0x00 || identity.member[0] == 0) return std::nullopt;
  for (const CSynthRow& row : SynthRows()) {
    for (const CSynthMember& member : row.members) {
      if (member.code == identity.member[0]) return CKnownMember{&row, &member};
    }
  }
  return std::nullopt;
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

}  // namespace

MidiBytes DeviceInquiry(int channel) {
  return {kExclusiveStart,     kNonRealTime,     static_cast<std::uint8_t>(channel & 0x0F),
          kGeneralInformation, kIdentityRequest, kExclusiveEnd};
}

bool IsIdentityReplyHeader(const MidiBytes& message, int channel) {
  return message.size() >= 5 && message[0] == kExclusiveStart && message[1] == kNonRealTime &&
         (message[2] == (channel & 0x0F) || message[2] == kAllDevices) &&
         message[3] == kGeneralInformation && message[4] == kIdentityReply;
}

std::optional<CDeviceIdentity> ParseIdentityReply(const MidiBytes& message, int channel) {
  if (message.size() < 6 || !IsIdentityReplyHeader(message, channel) ||
      message.back() != kExclusiveEnd) {
    return std::nullopt;
  }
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
  if (const auto known = FindKnown(identity)) return known->member->name;
  return "unknown device (manufacturer " +
         Hex(identity.manufacturer.data(), identity.manufacturer.size()) + ", family " +
         Hex(identity.family.data(), identity.family.size()) + ", member " +
         Hex(identity.member.data(), identity.member.size()) + ", version " +
         Hex(identity.version.data(), identity.version.size()) + ")";
}

std::optional<CSynthModel> SynthModelOf(const CDeviceIdentity& identity) {
  if (const auto known = FindKnown(identity)) return CSynthModel(known->row->synth);
  return std::nullopt;
}

CIdentityQuery::CIdentityQuery(int channel, std::chrono::milliseconds now,
                               std::chrono::milliseconds timeout)
    : channel_(channel),
      deadline_(now + timeout),
      assembler_(channel, CAnswerAssembler::Awaited::Identity) {}

void CIdentityQuery::Feed(const MidiBytes& bytes) {
  for (const std::uint8_t byte : bytes) {
    if (done_) return;
    switch (assembler_.Feed(byte)) {
      case CAnswerAssembler::Event::None:
        break;
      case CAnswerAssembler::Event::Complete:
        identity_ = ParseIdentityReply(assembler_.Answer(), channel_);
        done_ = identity_.has_value();
        assembler_.Abandon();
        break;
      case CAnswerAssembler::Event::Broken:
        // Cut off by the next exclusive, which may be the reply itself.
        assembler_.Abandon();
        assembler_.Feed(byte);
        break;
      case CAnswerAssembler::Event::TooLong:
        assembler_.Abandon();  // no reply, and nothing to hold on to
        break;
    }
  }
}

void CIdentityQuery::Tick(std::chrono::milliseconds now) {
  if (now > deadline_) done_ = true;
}

std::optional<CDeviceIdentity> AskIdentity(CMidiOutput& output, CMidiInput& input, CClock& clock,
                                           int channel, std::chrono::milliseconds timeout) {
  CIdentityQuery query(channel, clock.Now(), timeout);
  std::string error;
  if (!output.Send(query.Request(), error)) return std::nullopt;
  MidiBytes fragment;
  for (;;) {
    fragment.clear();
    input.TakeReceived(fragment);
    query.Feed(fragment);
    query.Tick(clock.Now());
    if (query.Done()) return query.Identity();
    clock.SleepFor(kPollInterval);
  }
}
