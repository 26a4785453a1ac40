// The receiver against a fake synth: fragments, stray bytes, other messages, failures, timeouts.
#include <gtest/gtest.h>

#include <functional>

#include "midi/dump_receiver.h"
#include "patchbank/patch_bank.h"
#include "tests/midi/fake_synth.h"
#include "tests/support/dump_builder.h"

const char* OutcomeName(ReceiveOutcome outcome) {
  const char* names[] = {"Received",  "SendFailed", "NoAnswer", "Refused",   "Broken",
                         "WrongKind", "TooLong",    "Flooded",  "ServerLost"};
  return names[static_cast<int>(outcome)];
}

void PrintTo(ReceiveOutcome outcome, std::ostream* out) { *out << OutcomeName(outcome); }

namespace {

constexpr int kChannel = 4;  // shown to users as channel 5
constexpr std::uint8_t kRequestCurrent = 0x10;
constexpr std::uint8_t kRequestPrograms = 0x1C;
constexpr std::uint8_t kRequestAll = 0x0F;

class CIgnoreProgress final : public CReceiveObserver {
 public:
  void OnProgress(const CReceiveProgress&) override {}
};

class CRecordProgress final : public CReceiveObserver {
 public:
  void OnProgress(const CReceiveProgress& progress) override { calls.push_back(progress); }
  std::vector<CReceiveProgress> calls;
};

MidiBytes OurDump(std::uint8_t function) {
  return BuildDump(function, NumberedPatches(function == kFunctionCurrentProgram ? 1 : 128),
                   kChannel);
}

MidiBytes Slice(const MidiBytes& bytes, std::size_t from, std::size_t to) {
  return MidiBytes(bytes.begin() + static_cast<long>(from), bytes.begin() + static_cast<long>(to));
}

MidiBytes Joined(std::initializer_list<MidiBytes> parts) {
  MidiBytes joined;
  for (const auto& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

void AnswerEveryRequest(CFakeSynth& synth) {
  synth.Answer(kRequestCurrent, OurDump(kFunctionCurrentProgram), milliseconds(300));
  synth.Answer(kRequestPrograms, OurDump(kFunctionPrograms), milliseconds(300));
  synth.Answer(kRequestAll, OurDump(kFunctionAllData), milliseconds(300));
}

// What else is on a cable before the answer: notes in running status, a program change, another
// maker's exclusive, an MS2000 parameter change on our channel, an MS2000 dump on another one.
void DeliverOtherTraffic(CFakeSynth& synth) {
  synth.Deliver(milliseconds(1), {0x94, 0x3C, 0x64, 0x3E, 0x64, 0xC4, 0x05});
  synth.Deliver(milliseconds(2), {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x41, 0xF7});
  synth.Deliver(milliseconds(3), {0xF0, 0x42, 0x34, 0x58, 0x41, 0x01, 0x02, 0x03, 0x04, 0xF7});
  synth.Stream(milliseconds(5),
               BuildDump(kFunctionCurrentProgram, {MakePatchBytes("Not ours", 9)}, 2));
}

CReceiveResult Receive(CFakeSynth& synth, CFakeClock& clock, DumpKind kind,
                       int channel = kChannel) {
  CIgnoreProgress progress;
  return ReceiveDump(synth, synth, clock, kind, channel, progress);
}

TEST(DumpRequest, IsTheHeaderOnTheChannelTheFunctionAndF7) {
  struct Case {
    DumpKind kind;
    int channel;
    MidiBytes request;
  };
  const Case cases[] = {
      {DumpKind::CurrentProgram, 0, {0xF0, 0x42, 0x30, 0x58, 0x10, 0xF7}},
      {DumpKind::Programs, 4, {0xF0, 0x42, 0x34, 0x58, 0x1C, 0xF7}},
      {DumpKind::AllData, 15, {0xF0, 0x42, 0x3F, 0x58, 0x0F, 0xF7}},
  };
  for (const Case& c : cases) EXPECT_EQ(DumpRequest(c.kind, c.channel), c.request) << c.channel;
}

TEST(ReceiveDump, AssemblesEachKindFromAnyFragmentsAmongOtherTraffic) {
  const std::pair<DumpKind, std::uint8_t> kinds[] = {
      {DumpKind::CurrentProgram, kFunctionCurrentProgram},
      {DumpKind::Programs, kFunctionPrograms},
      {DumpKind::AllData, kFunctionAllData}};
  for (const auto& [kind, function] : kinds) {
    for (const bool held : {false, true}) {
      for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(testing::Message()
                     << DumpKindName(kind) << (held ? " held" : " fragments") << " seed " << seed);
        CFakeClock clock;
        CFakeSynth synth(clock, kChannel, {held, seed});
        AnswerEveryRequest(synth);
        DeliverOtherTraffic(synth);
        const CReceiveResult result = Receive(synth, clock, kind);
        ASSERT_EQ(result.outcome, ReceiveOutcome::Received) << result.detail;
        EXPECT_EQ(result.dump, OurDump(function));
        EXPECT_EQ(synth.Sent(), std::vector<MidiBytes>{DumpRequest(kind, kChannel)});
      }
    }
  }
}

TEST(ReceiveDump, ReportsEachWayTheAnswerCanFail) {
  const MidiBytes programs = OurDump(kFunctionPrograms);
  const MidiBytes withoutEnd = Slice(programs, 0, programs.size() - 1);
  const auto everyFewHundredMs = [](CFakeSynth& synth, const MidiBytes& bytes) {
    for (int at = 0; at < 30000; at += 300) synth.Deliver(milliseconds(at), bytes);
  };
  struct Case {
    const char* name;
    std::function<void(CFakeSynth&)> setUp;
    DumpKind kind;
    int channel;
    ReceiveOutcome outcome;
    std::string detail;
  };
  const Case cases[] = {
      {"silence", [](CFakeSynth&) {}, DumpKind::Programs, kChannel, ReceiveOutcome::NoAnswer, ""},
      {"synth on another channel", AnswerEveryRequest, DumpKind::Programs, 3,
       ReceiveOutcome::NoAnswer, ""},
      {"active sensing is no answer", [&](CFakeSynth& synth) { everyFewHundredMs(synth, {0xFE}); },
       DumpKind::Programs, kChannel, ReceiveOutcome::NoAnswer, ""},
      {"other messages are no answer",
       [&](CFakeSynth& synth) {
         everyFewHundredMs(synth, {0x94, 0x3C, 0x64});
       },
       DumpKind::Programs, kChannel, ReceiveOutcome::NoAnswer, ""},
      {"data load error",
       [](CFakeSynth& synth) {
         synth.Answer(kRequestPrograms, {0xF0, 0x42, 0x34, 0x58, 0x24, 0xF7});
       },
       DumpKind::Programs, kChannel, ReceiveOutcome::Refused, ""},
      {"pauses half way while sensing goes on",
       [&](CFakeSynth& synth) {
         const milliseconds halfWay = synth.Stream(milliseconds(100), Slice(programs, 0, 20000));
         everyFewHundredMs(synth, {0xFE});
         synth.Stream(halfWay + milliseconds(20000), Slice(programs, 20000, programs.size()));
       },
       DumpKind::Programs, kChannel, ReceiveOutcome::Broken, kSysExCorrupt},
      {"F7 too early",
       [&](CFakeSynth& synth) {
         synth.Answer(kRequestPrograms, Joined({Slice(programs, 0, 1000), {0xF7}}));
       },
       DumpKind::Programs, kChannel, ReceiveOutcome::Broken, kSysExCorrupt},
      {"cut off by a note",
       [&](CFakeSynth& synth) {
         synth.Answer(kRequestPrograms, Joined({Slice(programs, 0, 1000),
                                                {0x94, 0x3C, 0x64},
                                                Slice(programs, 1000, programs.size())}));
       },
       DumpKind::Programs, kChannel, ReceiveOutcome::Broken, kSysExCorrupt},
      {"cut off by the next exclusive",
       [&](CFakeSynth& synth) {
         synth.Answer(kRequestPrograms, Joined({Slice(programs, 0, 1000), programs}));
       },
       DumpKind::Programs, kChannel, ReceiveOutcome::Broken, kSysExCorrupt},
      {"longer than a program dump",
       [&](CFakeSynth& synth) {
         synth.Answer(kRequestPrograms, Joined({withoutEnd, {0x00, 0x00, 0xF7}}));
       },
       DumpKind::Programs, kChannel, ReceiveOutcome::TooLong, ""},
      {"an answer without end",
       [&](CFakeSynth& synth) {
         synth.Stream(milliseconds(100), Joined({withoutEnd, MidiBytes(100000, 0x11)}));
       },
       DumpKind::CurrentProgram, kChannel, ReceiveOutcome::TooLong, ""},
      {"another device's exclusive without end",
       [&](CFakeSynth& synth) {
         synth.Stream(milliseconds(100), Joined({{0xF0, 0x41, 0x10}, MidiBytes(100000, 0x11)}));
       },
       DumpKind::Programs, kChannel, ReceiveOutcome::TooLong, ""},
      {"MIDI server gone half way",
       [&](CFakeSynth& synth) {
         synth.Stream(milliseconds(100), Slice(programs, 0, 2000));
         synth.FailInput(milliseconds(400), CMidiInput::Fault::ServerLost);
       },
       DumpKind::Programs, kChannel, ReceiveOutcome::ServerLost, ""},
      {"more than the input holds",
       [&](CFakeSynth& synth) { synth.FailInput(milliseconds(10), CMidiInput::Fault::Overflowed); },
       DumpKind::Programs, kChannel, ReceiveOutcome::Flooded, ""},
      {"program dump for a current program request",
       [&](CFakeSynth& synth) { synth.Answer(kRequestCurrent, programs); },
       DumpKind::CurrentProgram, kChannel, ReceiveOutcome::WrongKind, ""},
      {"request cannot be sent", [](CFakeSynth& synth) { synth.FailSending("port went away"); },
       DumpKind::Programs, kChannel, ReceiveOutcome::SendFailed, "port went away"},
  };
  for (const Case& c : cases) {
    CFakeClock clock;
    CFakeSynth synth(clock, kChannel);
    c.setUp(synth);
    const CReceiveResult result = Receive(synth, clock, c.kind, c.channel);
    EXPECT_EQ(result.outcome, c.outcome) << c.name;
    EXPECT_EQ(result.detail, c.detail) << c.name;
    EXPECT_TRUE(result.dump.empty()) << c.name;
    if (c.outcome == ReceiveOutcome::WrongKind) {
      EXPECT_EQ(result.receivedKind, DumpKind::Programs);
    }
  }
}

TEST(ReceiveDump, WaitsFiveSecondsForTheAnswerAndThreeBetweenBytes) {
  // A held answer shows no byte until its end, so the wait also allows for its transfer time.
  struct Case {
    bool held;
    DumpKind kind;
    milliseconds start;  // of the answer, after the request
    milliseconds pause;  // half way through the answer
    ReceiveOutcome outcome;
  };
  const Case cases[] = {
      {false, DumpKind::Programs, milliseconds(4500), milliseconds(0), ReceiveOutcome::Received},
      {false, DumpKind::Programs, milliseconds(5100), milliseconds(0), ReceiveOutcome::NoAnswer},
      {false, DumpKind::Programs, milliseconds(100), milliseconds(2500), ReceiveOutcome::Received},
      {false, DumpKind::Programs, milliseconds(100), milliseconds(3100), ReceiveOutcome::Broken},
      {true, DumpKind::AllData, milliseconds(4900), milliseconds(0), ReceiveOutcome::Received},
      {true, DumpKind::AllData, milliseconds(5100), milliseconds(0), ReceiveOutcome::NoAnswer},
      {true, DumpKind::CurrentProgram, milliseconds(4900), milliseconds(0),
       ReceiveOutcome::Received},
      {true, DumpKind::CurrentProgram, milliseconds(5100), milliseconds(0),
       ReceiveOutcome::NoAnswer},
  };
  for (const Case& c : cases) {
    CFakeClock clock;
    CFakeSynth synth(clock, kChannel, {c.held, 7, false});
    const MidiBytes dump = OurDump(AnswerFunction(c.kind));
    if (c.pause == milliseconds(0)) {
      synth.Stream(c.start, dump);
    } else {
      const std::size_t half = dump.size() / 2;
      const milliseconds firstHalfEnd = synth.Stream(c.start, Slice(dump, 0, half));
      synth.Stream(firstHalfEnd + c.pause, Slice(dump, half, dump.size()));
    }
    const CReceiveResult result = Receive(synth, clock, c.kind);
    EXPECT_EQ(result.outcome, c.outcome)
        << (c.held ? "held " : "") << DumpKindName(c.kind) << " from " << c.start.count()
        << " ms, pause " << c.pause.count() << " ms";
  }
}

TEST(ReceiveDump, ProgressCountsOnlyTheAnswersBytes) {
  CFakeClock clock;
  CFakeSynth synth(clock, kChannel);
  AnswerEveryRequest(synth);
  DeliverOtherTraffic(synth);
  CRecordProgress progress;
  ASSERT_EQ(ReceiveDump(synth, synth, clock, DumpKind::Programs, kChannel, progress).outcome,
            ReceiveOutcome::Received);
  const std::size_t expected = OurDump(kFunctionPrograms).size();
  ASSERT_FALSE(progress.calls.empty());
  // 37,163 bytes of ten bits at 31,250 baud.
  EXPECT_EQ(progress.calls.front().timeLeft, milliseconds(11893));
  std::size_t previous = 0;
  bool sawPart = false;
  for (const CReceiveProgress& call : progress.calls) {
    EXPECT_EQ(call.expected, expected);
    if (!call.answerStarted) {
      EXPECT_EQ(call.received, 0u);
    }
    EXPECT_GE(call.received, previous);
    EXPECT_LT(call.received, expected);
    sawPart = sawPart || call.received > 0;
    previous = call.received;
  }
  EXPECT_TRUE(sawPart);
}

}  // namespace
