// Who the synth is: the inquiry's bytes, the replies read and refused, and asking a fake synth.
#include "midi/device_inquiry.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "tests/midi/fake_synth.h"

namespace {

constexpr int kChannel = 4;  // shown to users as channel 5

// The Identity Reply of a Korg synth of the MS2000's family on `channel`, version 1.05.
MidiBytes KorgReply(std::uint8_t member, int channel = kChannel) {
  return {0xF0, 0x7E, static_cast<std::uint8_t>(channel),
          0x06, 0x02, 0x42,
          0x58, 0x00, member,
          0x00, 0x05, 0x00,
          0x01, 0x00, 0xF7};
}

std::string Described(const MidiBytes& reply) {
  const auto identity = ParseIdentityReply(reply, kChannel);
  return identity ? DescribeIdentity(*identity) : "(no identity)";
}

TEST(DeviceInquiry, IsTheUniversalRequestAddressedToTheChannel) {
  EXPECT_EQ(DeviceInquiry(0), (MidiBytes{0xF0, 0x7E, 0x00, 0x06, 0x01, 0xF7}));
  EXPECT_EQ(DeviceInquiry(15), (MidiBytes{0xF0, 0x7E, 0x0F, 0x06, 0x01, 0xF7}));
}

TEST(IdentityReply, NamesTheSynthsOfTheFamilyAndGivesAnyOtherDeviceByItsCodes) {
  struct Case {
    MidiBytes reply;
    std::string description;
    std::optional<CSynthModel> model;
  };
  const Case cases[] = {
      {KorgReply(0x01), "MS2000", CSynthModel(Synth::Ms2000)},
      {KorgReply(0x08), "MS2000R", CSynthModel(Synth::Ms2000)},
      {KorgReply(0x11), "microKORG", CSynthModel(Synth::MicroKorg)},
      {KorgReply(0x7F),
       "unknown device (manufacturer 42, family 58 00, member 7F 00, version 05 00 01 00)",
       std::nullopt},
      // Another Korg family (a microKEY), and a maker with a three-byte id.
      {{0xF0, 0x7E, kChannel, 0x06, 0x02, 0x42, 0x0A, 0x01, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00,
        0xF7},
       "unknown device (manufacturer 42, family 0A 01, member 01 00, version 00 00 01 00)",
       std::nullopt},
      {{0xF0, 0x7E, kChannel, 0x06, 0x02, 0x00, 0x20, 0x29, 0x58, 0x00, 0x01, 0x00, 0x01, 0x02,
        0x03, 0x04, 0xF7},
       "unknown device (manufacturer 00 20 29, family 58 00, member 01 00, version 01 02 03 04)",
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    const auto identity = ParseIdentityReply(c.reply, kChannel);
    ASSERT_TRUE(identity.has_value());
    EXPECT_EQ(DescribeIdentity(*identity), c.description);
    EXPECT_EQ(SynthModelOf(*identity), c.model);
  }
  // A reply to every device, as some devices send it, is as good as one to ours.
  EXPECT_EQ(Described(KorgReply(0x08, 0x7F)), "MS2000R");
}

TEST(IdentityReply, RefusesWhatIsNotAWholeReplyFromOurDevice) {
  const MidiBytes reply = KorgReply(0x01);
  MidiBytes longer = reply;
  longer.insert(longer.end() - 1, 0x00);
  MidiBytes shorter = reply;
  shorter.erase(shorter.end() - 2);
  MidiBytes statusInside = reply;
  statusInside[9] = 0x90;
  MidiBytes request = reply;
  request[4] = 0x01;
  MidiBytes otherSubId = reply;
  otherSubId[3] = 0x07;
  MidiBytes realTime = reply;
  realTime[1] = 0x7F;
  MidiBytes unended = reply;
  unended.pop_back();
  const std::pair<const char*, MidiBytes> cases[] = {
      {"another channel", KorgReply(0x01, 3)},
      {"a byte too many", longer},
      {"a byte short", shorter},
      {"a status byte inside", statusInside},
      {"a request's sub-id in a reply's length", request},
      {"another general information message", otherSubId},
      {"a real-time universal message", realTime},
      {"no F7", unended},
      {"empty", {}},
      {"the inquiry", DeviceInquiry(kChannel)},
      {"an MS2000 exclusive", {0xF0, 0x42, 0x34, 0x58, 0x24, 0xF7}},
  };
  for (const auto& [name, message] : cases) {
    EXPECT_FALSE(ParseIdentityReply(message, kChannel).has_value()) << name;
  }
}

std::optional<CDeviceIdentity> Ask(CFakeSynth& synth, CFakeClock& clock) {
  return AskIdentity(synth, synth, clock, kChannel);
}

TEST(AskIdentity, FindsTheReplyInAnyFragmentsAmongOtherTraffic) {
  for (const bool held : {false, true}) {
    for (const unsigned seed : {1u, 2u, 3u}) {
      SCOPED_TRACE(testing::Message() << (held ? "held" : "fragments") << " seed " << seed);
      CFakeClock clock;
      CFakeSynth synth(clock, kChannel, {held, seed});
      synth.AnswerInquiry(KorgReply(0x11), milliseconds(200));
      // Notes, another device's reply and a reply cut off by a note, all before ours.
      synth.Deliver(milliseconds(1), {0x94, 0x3C, 0x64, 0x3E, 0x64});
      synth.Deliver(milliseconds(2), KorgReply(0x01, 3));
      synth.Deliver(milliseconds(3), {0xF0, 0x7E, kChannel, 0x06, 0x02, 0x42, 0x58, 0x94, 0x3C});
      const auto identity = Ask(synth, clock);
      ASSERT_TRUE(identity.has_value());
      EXPECT_EQ(DescribeIdentity(*identity), "microKORG");
      EXPECT_EQ(synth.Sent(), std::vector<MidiBytes>{DeviceInquiry(kChannel)});
    }
  }
}

TEST(AskIdentity, GivesNothingWithoutAReplyInTime) {
  struct Case {
    const char* name;
    std::function<void(CFakeSynth&)> setUp;
  };
  const Case cases[] = {
      {"silence", [](CFakeSynth&) {}},
      {"older firmware answers dump requests only",
       [](CFakeSynth& synth) {
         synth.Answer(0x10, {0xF0, 0x42, 0x34, 0x58, 0x24, 0xF7});
       }},
      {"the reply comes too late",
       [](CFakeSynth& synth) { synth.AnswerInquiry(KorgReply(0x01), milliseconds(5000)); }},
      {"only active sensing",
       [](CFakeSynth& synth) {
         for (int at = 0; at < 5000; at += 300) synth.Deliver(milliseconds(at), {0xFE});
       }},
      {"the sending fails",
       [](CFakeSynth& synth) {
         synth.AnswerInquiry(KorgReply(0x01));
         synth.FailSending("the port went away");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CFakeClock clock;
    CFakeSynth synth(clock, kChannel);
    c.setUp(synth);
    EXPECT_FALSE(Ask(synth, clock).has_value());
  }
}

}  // namespace
