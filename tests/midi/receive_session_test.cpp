// A receive as every front end runs it: the inquiry, then the dump, fed by hand as the page and
// the dialog feed it and by the blocking loop as quillmoth-cli does; and the failure texts.
#include "midi/receive_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "midi/receive_failure.h"
#include "tests/midi/fake_synth.h"
#include "tests/support/dump_builder.h"

namespace {

constexpr int kChannel = 4;
constexpr std::uint8_t kRequestPrograms = 0x1C;

MidiBytes Reply(std::uint8_t member) {
  return {0xF0,   0x7E, kChannel, 0x06, 0x02, 0x42, 0x58, 0x00,
          member, 0x00, 0x05,     0x00, 0x01, 0x00, 0xF7};
}

MidiBytes Programs() { return BuildDump(kFunctionPrograms, NumberedPatches(128), kChannel); }

class CRecorder final : public CReceiveObserver {
 public:
  void OnProgress(const CReceiveProgress& progress) override {
    events.push_back(progress.answerStarted ? "answer" : "waiting");
  }
  void OnIdentified(const std::optional<CDeviceIdentity>& identity) override {
    events.push_back(identity ? "identified " + DescribeIdentity(*identity) : "unidentified");
  }
  std::vector<std::string> events;
};

TEST(ReceiveSession, AsksWhoTheSynthIsThenForTheDump) {
  struct Case {
    const char* name;
    std::optional<std::uint8_t> member;
    const char* identified;
  };
  const Case cases[] = {
      {"microKORG", 0x11, "identified microKORG"},
      {"MS2000R", 0x08, "identified MS2000R"},
      {"older firmware", std::nullopt, "unidentified"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CFakeClock clock;
    CFakeSynth synth(clock, kChannel);
    if (c.member) synth.AnswerInquiry(Reply(*c.member));
    synth.Answer(kRequestPrograms, Programs());
    CReceiveSession session({DumpKind::Programs, kChannel, true, false, {}}, clock.Now());
    CRecorder recorder;
    RunReceiveSession(session, synth, synth, clock, recorder);
    ASSERT_EQ(session.Result().outcome, ReceiveOutcome::Received);
    EXPECT_EQ(session.Result().dump, Programs());
    EXPECT_EQ(synth.Sent(), (std::vector<MidiBytes>{DeviceInquiry(kChannel),
                                                    DumpRequest(DumpKind::Programs, kChannel)}));
    ASSERT_FALSE(recorder.events.empty());
    EXPECT_EQ(recorder.events.front(), c.identified);
    EXPECT_EQ(recorder.events.back(), "answer");
    EXPECT_EQ(session.Identity().has_value(), c.member.has_value());
  }
}

// The page and the dialog: bytes and ticks by hand, a browser's whole messages.
TEST(ReceiveSession, FedByHandItSendsInOrderAndCountsTheTimeOnTheCable) {
  using std::chrono::milliseconds;
  CReceiveSession session({DumpKind::Programs, kChannel, true, true, {}}, milliseconds(0));
  EXPECT_EQ(session.TakeMessage(), DeviceInquiry(kChannel));
  EXPECT_FALSE(session.TakeMessage().has_value());
  // The inquiry fails to go out: the dump is asked for all the same.
  session.SendFailed("the port is closed", milliseconds(1));
  EXPECT_FALSE(session.Identifying());
  EXPECT_EQ(session.TakeMessage(), DumpRequest(DumpKind::Programs, kChannel));

  const CReceiveProgress early = session.Progress(milliseconds(100));
  const CReceiveProgress later = session.Progress(milliseconds(6000));
  EXPECT_FALSE(early.answerStarted);
  EXPECT_GT(early.timeLeft, later.timeLeft);
  session.Feed({0xF8, 0xFE}, milliseconds(6000));  // real-time bytes are no answer
  session.Tick(milliseconds(6000));
  EXPECT_FALSE(session.Done());
  session.Feed(Programs(), milliseconds(12000));
  ASSERT_TRUE(session.Done());
  EXPECT_EQ(session.Result().outcome, ReceiveOutcome::Received);
  EXPECT_FALSE(session.Identity().has_value());

  // Without the dump request the receive is over.
  CReceiveSession refused({DumpKind::AllData, kChannel, false, true, {}}, milliseconds(0));
  ASSERT_TRUE(refused.TakeMessage().has_value());
  refused.SendFailed("the port is closed", milliseconds(1));
  ASSERT_TRUE(refused.Done());
  EXPECT_EQ(refused.Result().outcome, ReceiveOutcome::SendFailed);
  EXPECT_EQ(refused.Result().detail, "the port is closed");
}

TEST(ReceiveFailureText, NamesTheFrontEndsOwnFields) {
  const CReceiveResult silence{ReceiveOutcome::NoAnswer, {}, {}, std::nullopt};
  EXPECT_EQ(ReceiveFailureText(silence, DumpKind::Programs, kChannel, kCommandLineWording),
            "no complete answer from the synth: check both MIDI cables (synth OUT to --in, --out "
            "to synth IN), that the synth's global MIDI channel is 5, and that its MIDI filter "
            "SystemEx is set to ENA; a USB-MIDI interface that cannot pass long exclusive messages "
            "is a common cause of answers cut short");
  EXPECT_EQ(ReceiveFailureText(silence, DumpKind::Programs, kChannel, kWindowWording),
            "No complete answer from the synth: check both MIDI cables (synth OUT to the input "
            "chosen here, the output chosen here to synth IN), that the synth's global MIDI "
            "channel is 5, and that its MIDI filter SystemEx is set to ENA; a USB-MIDI interface "
            "that cannot pass long exclusive messages is a common cause of answers cut short.");

  const CReceiveResult sendFailed{ReceiveOutcome::SendFailed, {}, "no route", std::nullopt};
  const CReceiveResult wrongKind{ReceiveOutcome::WrongKind, {}, {}, DumpKind::CurrentProgram};
  EXPECT_EQ(ReceiveFailureText(sendFailed, DumpKind::Programs, 0, kWindowWording),
            "Could not send the request to the synth: no route");
  EXPECT_EQ(ReceiveFailureText(wrongKind, DumpKind::AllData, 0, kCommandLineWording),
            "the synth sent a current program dump, not the all data dump asked for");
  const CReceiveResult received{ReceiveOutcome::Received, Programs(), {}, DumpKind::Programs};
  EXPECT_EQ(ReceiveFailureText(received, DumpKind::Programs, 0, kWindowWording), "");
}

}  // namespace
