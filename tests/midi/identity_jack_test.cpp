// The simulated synth answers the Device Inquiry through RtMidi on JACK as the synth it is told to
// be, or not at all.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "midi/device_inquiry.h"
#include "midi/port_selection.h"
#include "midi/rtmidi_system.h"
#include "tests/midi/jack_server.h"
#include "tests/midi/simulated_ms2000.h"

namespace {

constexpr int kSynthChannel = 9;

TEST(IdentityThroughJack, TheSimulatorAnswersAsEachSynthOrNotAtAll) {
  CJackServer server;
  std::string error;
  ASSERT_TRUE(server.Start(error)) << "JACK is needed for this test (Debian: jackd2): " << error;
  const std::pair<std::optional<std::uint8_t>, std::string> cases[] = {
      {kMemberMs2000, "MS2000"},
      {kMemberMs2000R, "MS2000R"},
      {kMemberMicroKorg, "microKORG"},
      {0x7F, "unknown device (manufacturer 42, family 58 00, member 7F 00, version 05 00 01 00)"},
      {std::nullopt, "(no answer)"},
  };
  for (const auto& [member, expected] : cases) {
    SCOPED_TRACE(expected);
    CSimulatedMs2000 synth(kSynthChannel, {});
    if (member) synth.AnswerInquiryAs(*member);
    ASSERT_TRUE(synth.Open(error)) << error;

    CRtMidiSystem system;
    ASSERT_TRUE(system.Open("jack", error)) << error;
    const CPortChoice in = SelectPort(system.InputNames(), kSimulatorOut, "input", "--in");
    const CPortChoice out = SelectPort(system.OutputNames(), kSimulatorIn, "output", "--out");
    ASSERT_TRUE(in.index && out.index) << in.error << out.error;
    ASSERT_TRUE(system.Connect(*in.index, *out.index, error)) << error;

    CSystemClock clock;
    const auto identity = AskIdentity(system, system, clock, kSynthChannel);
    EXPECT_EQ(identity ? DescribeIdentity(*identity) : "(no answer)", expected);
    // Another channel's inquiry goes unanswered, as on the synth.
    EXPECT_FALSE(AskIdentity(system, system, clock, kSynthChannel - 1).has_value());
    EXPECT_EQ(synth.InquiriesAnswered(), member ? 1 : 0);
    EXPECT_EQ(synth.RequestsAnswered(), 0);
  }
}

}  // namespace
