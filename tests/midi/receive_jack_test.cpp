// quillmoth-cli receive end to end through RtMidi on a JACK server, against a simulated MS2000.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "generate/messages.h"
#include "generate/script_writers.h"
#include "tests/midi/jack_server.h"
#include "tests/midi/simulated_ms2000.h"
#include "tests/support/dump_builder.h"
#include "tests/support/run_program.h"
#include "tests/support/test_files.h"

namespace {

constexpr int kSynthChannel = 4;  // "--channel 5"
constexpr char kCutShort[] =
    "; a USB-MIDI interface that cannot pass long exclusive messages is a common cause of answers "
    "cut short";

using Outcome = CProgramOutcome;

Bytes SynthDump(std::uint8_t function) {
  return BuildDump(function, NumberedPatches(function == kFunctionCurrentProgram ? 1 : 128),
                   kSynthChannel);
}

// The state line that shows when a look at the input falls inside the answer, as it may.
std::string WithoutReceiving(std::string err) {
  const std::string line = "receiving the answer\n";
  const auto found = err.find(line);
  if (found != std::string::npos) err.erase(found, line.size());
  return err;
}

std::string NoAnswer(const std::string& channel) {
  return "no complete answer from the synth: check both MIDI cables (synth OUT to --in, --out to "
         "synth IN), that the synth's global MIDI channel is " +
         channel + ", and that its MIDI filter SystemEx is set to ENA" + kCutShort + "\n";
}

class ReceiveThroughJack : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    server_ = std::make_unique<CJackServer>();
    startError_.clear();
    server_->Start(startError_);
  }
  static void TearDownTestSuite() { server_.reset(); }

  void SetUp() override {
    // No JACK is a failure: this test is the only one that runs the real MIDI path.
    ASSERT_EQ(startError_, "") << "JACK is needed for this test (Debian: jackd2)";
  }

  // The synth answers the three requests from dumps built here; `missing` it refuses instead.
  // `cutAt` bytes, if given, end each answer early. It answers the Device Inquiry as `member`
  // of the family, if given, else not at all; `configure` sets it up further before it opens.
  void StartSynth(std::uint8_t missing = 0, std::size_t cutAt = 0,
                  std::optional<std::uint8_t> member = std::nullopt,
                  const std::function<void(CSimulatedMs2000&)>& configure = {}) {
    std::map<std::uint8_t, SimBytes> answers = {{0x10, SynthDump(kFunctionCurrentProgram)},
                                                {0x1C, SynthDump(kFunctionPrograms)},
                                                {0x0F, SynthDump(kFunctionAllData)}};
    answers.erase(missing);
    for (auto& [request, dump] : answers) {
      if (cutAt > 0) dump.resize(cutAt);
    }
    synth_ = std::make_unique<CSimulatedMs2000>(kSynthChannel, answers);
    if (configure) configure(*synth_);
    if (member) synth_->AnswerInquiryAs(*member);
    std::string error;
    ASSERT_TRUE(synth_->Open(error)) << error;
  }

  Outcome Run(const std::vector<std::string>& args) const {
    return RunProgram(QUILLMOTH_CLI, args, folder_);
  }

  std::vector<std::string> Receive(const std::string& kind, const std::string& channel,
                                   const std::string& out) const {
    return {"receive", "--api",  "jack",   "--in", "MS2000 simulator",
            "--out",   "MS2000", "--kind", kind,   "--channel",
            channel,   out};
  }

  static std::unique_ptr<CJackServer> server_;
  static std::string startError_;
  std::unique_ptr<CSimulatedMs2000> synth_;
  CTempFolder folder_;
};

std::unique_ptr<CJackServer> ReceiveThroughJack::server_;
std::string ReceiveThroughJack::startError_;

TEST_F(ReceiveThroughJack, SavesEachKindOfDumpAsTheSynthSentIt) {
  StartSynth();
  const std::pair<std::string, std::uint8_t> kinds[] = {{"current", kFunctionCurrentProgram},
                                                        {"programs", kFunctionPrograms},
                                                        {"all", kFunctionAllData}};
  const char* names[] = {"current program dump", "program dump", "all data dump"};
  int index = 0;
  for (const auto& [kind, function] : kinds) {
    const std::string out = folder_.File(kind + ".syx");
    const Outcome outcome = Run(Receive(kind, "5", out));
    const std::string name = names[index++];
    EXPECT_EQ(outcome.status, 0) << kind << ": " << outcome.err;
    EXPECT_EQ(ReadFile(out), AsText(SynthDump(function))) << kind;
    EXPECT_EQ(WithoutReceiving(outcome.err),
              "asked for the " + name + " on MIDI channel 5 through \"" + kSimulatorIn +
                  "\", listening on \"" + kSimulatorOut + "\"\nsaved the " + name + " (" +
                  std::to_string(SynthDump(function).size()) + " bytes) as " + out + "\n");
  }
  const Outcome toStandardOutput = Run(Receive("programs", "5", "-"));
  EXPECT_EQ(toStandardOutput.status, 0) << toStandardOutput.err;
  EXPECT_EQ(toStandardOutput.out, AsText(SynthDump(kFunctionPrograms)));
  EXPECT_EQ(synth_->RequestsAnswered(), 4);
}

TEST_F(ReceiveThroughJack, ThenWritesWhatTheFormatsCommandWritesFromTheDump) {
  StartSynth();
  const std::string dump = folder_.File("bank.syx");
  for (const std::string format : {"cubase", "sonar", "reabank", "midnam"}) {
    const std::string script = folder_.File("then." + format);
    std::vector<std::string> args = Receive("programs", "5", dump);
    args.insert(args.end(), {"--then", format, script});
    const Outcome outcome = Run(args);
    ASSERT_EQ(outcome.status, 0) << format << ": " << outcome.err;
    const std::string direct = folder_.File("direct." + format);
    ASSERT_EQ(Run({format, dump, direct}).status, 0) << format;
    EXPECT_EQ(ReadFile(script), ReadFile(direct)) << format;
  }
  CPatchBank bank;
  ASSERT_TRUE(bank.LoadSysEx(dump));
  EXPECT_EQ(bank.GetName(127), "Patch 127   ");
  EXPECT_EQ(ReadFile(folder_.File("then.cubase")),
            Render(WriteCubaseScript, bank, {dump, CSynthModel(), ""}));
}

// The received dump is saved, and --then refuses to write over it, however it is named.
TEST_F(ReceiveThroughJack, ThenNeverWritesOverTheDumpItJustSaved) {
  StartSynth();
  const std::string dump = folder_.File("bank.syx");
  for (const std::string& script : {dump, folder_.File("./bank.syx")}) {
    std::vector<std::string> args = Receive("programs", "5", dump);
    args.insert(args.end(), {"--then", "cubase", script});
    const Outcome outcome = Run(args);
    EXPECT_EQ(outcome.status, 1) << script;
    EXPECT_NE(outcome.err.find(kMsgSameFile), std::string::npos) << outcome.err;
    EXPECT_EQ(ReadFile(dump), AsText(SynthDump(kFunctionPrograms)));
  }
}

TEST_F(ReceiveThroughJack, SaysWhoTheSynthIsAndThenWritesItsLabels) {
  const std::string dump = folder_.File("bank.syx");
  const std::string bank = folder_.File("bank.reabank");
  struct Case {
    std::optional<std::uint8_t> member;
    std::vector<std::string> synthOption;
    std::string said;  // the first line on stderr
    const char* firstProgram;
  };
  const std::string asked = std::string("asked for the program dump on MIDI channel 5 through \"") +
                            kSimulatorIn + "\", listening on \"" + kSimulatorOut + "\"";
  const Case cases[] = {
      {kMemberMicroKorg, {}, "the synth identified itself as microKORG", "0 A11 Patch 000\n"},
      {kMemberMicroKorg,
       {"--synth", "ms2000"},
       "the synth identified itself as microKORG",
       "0 A01 Patch 000\n"},
      {kMemberMs2000R, {}, "the synth identified itself as MS2000R", "0 A01 Patch 000\n"},
      {0x7F,
       {},
       "the synth identified itself as unknown device (manufacturer 42, family 58 00, member 7F "
       "00, version 05 00 01 00)",
       "0 A01 Patch 000\n"},
      {std::nullopt, {"--synth", "microkorg"}, asked, "0 A11 Patch 000\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    StartSynth(0, 0, c.member);
    std::vector<std::string> args = Receive("programs", "5", dump);
    args.insert(args.end(), c.synthOption.begin(), c.synthOption.end());
    args.insert(args.end(), {"--then", "reabank", bank});
    const Outcome outcome = Run(args);
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.err.substr(0, outcome.err.find('\n')), c.said);
    EXPECT_NE(ReadFile(bank).find(std::string("\n") + c.firstProgram), std::string::npos);
    const Outcome direct = Run({"reabank", dump, "-"});
    EXPECT_EQ(ReadFile(bank) == direct.out, std::string(c.firstProgram) == "0 A01 Patch 000\n");
    EXPECT_EQ(synth_->InquiriesAnswered(), c.member ? 1 : 0);
  }
}

TEST_F(ReceiveThroughJack, ListsTheSynthsPorts) {
  StartSynth();
  const Outcome outcome = Run({"ports", "--api", "jack"});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(outcome.out,
            std::string("MIDI system: Jack\n"
                        "Inputs (--in, where the synth's MIDI OUT arrives):\n  0: ") +
                kSimulatorOut +
                "\nOutputs (--out, towards the synth's MIDI IN):\n  0: " + kSimulatorIn + "\n");
}

TEST_F(ReceiveThroughJack, FailsClearlyAndLeavesTheFileAlone) {
  StartSynth(0x0F);
  const std::string out = folder_.File("old.syx");
  WriteFile(out, "old");
  const std::string asked =
      std::string("asked for the current program dump on MIDI channel 2 through \"") +
      kSimulatorIn + "\", listening on \"" + kSimulatorOut + "\"\n";
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const Case cases[] = {
      {{"receive", "--api", "jack", "--in", "Roland", out},
       std::string("no MIDI input matches \"Roland\"; the inputs are:\n  0: ") + kSimulatorOut +
           "\n"},
      {Receive("all", "5", out),
       std::string("asked for the all data dump on MIDI channel 5 through \"") + kSimulatorIn +
           "\", listening on \"" + kSimulatorOut +
           "\"\nthe synth refused to send its all data dump (it answered with a data load "
           "error)\n"},
      {Receive("current", "2", out), asked + NoAnswer("2")},
  };
  for (const Case& c : cases) {
    const Outcome outcome = Run(c.args);
    EXPECT_EQ(outcome.status, 1) << c.err;
    EXPECT_EQ(outcome.err, c.err);
    EXPECT_EQ(ReadFile(out), "old");
  }
}

// Our JACK input hands bytes on as they come, so an answer cut short shows for what it is.
TEST_F(ReceiveThroughJack, AnAnswerCutShortIsBroken) {
  StartSynth(0, 200);
  const std::string out = folder_.File("cut.syx");
  const Outcome outcome = Run(Receive("current", "5", out));
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(WithoutReceiving(outcome.err.substr(outcome.err.find('\n') + 1)),
            std::string("the synth's answer is incomplete or broken: file is not a valid Korg "
                        "MS2000 SysEx file, or may be corrupt") +
                kCutShort + "\n");
  EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(ReceiveThroughJack, AnExclusiveWithoutEndStopsTheReceive) {
  StartSynth(0, 0, std::nullopt, [](CSimulatedMs2000& synth) {
    synth.SetEndless();
    synth.SetFragmentPause(std::chrono::milliseconds(1));
  });
  const std::string out = folder_.File("endless.syx");
  WriteFile(out, "old");
  const Outcome outcome = Run(Receive("programs", "5", out));
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(WithoutReceiving(outcome.err.substr(outcome.err.find('\n') + 1)),
            "the input sent an exclusive message longer than the program dump asked for: "
            "receive stopped\n");
  EXPECT_EQ(ReadFile(out), "old");
}

TEST_F(ReceiveThroughJack, SaysSoWhenTheServerStopsDuringTheReceive) {
  // At MIDI speed the answer takes 12 s: the server goes once the synth has heard the request.
  StartSynth(0, 0, std::nullopt, [](CSimulatedMs2000& synth) {
    synth.SetFragmentPause(std::chrono::milliseconds(82));
  });
  const std::string out = folder_.File("lost.syx");
  Outcome outcome{};
  std::thread receive([&] { outcome = Run(Receive("programs", "5", out)); });
  for (int wait = 0; wait < 400 && synth_->RequestsHeard() == 0; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  const bool heard = synth_->RequestsHeard() > 0;
  server_->Stop();
  receive.join();
  synth_.reset();
  ASSERT_TRUE(server_->Start(startError_)) << startError_;
  ASSERT_TRUE(heard) << outcome.err;
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(WithoutReceiving(outcome.err.substr(outcome.err.find('\n') + 1)),
            "the MIDI server stopped during the receive: start it again, then try again\n");
  EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(ReceiveThroughJack, SaysSoWhenThereAreNoPorts) {
  const Outcome outcome = Run({"ports", "--api", "jack"});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err.rfind("no MIDI ports found", 0), 0u) << outcome.err;
}

}  // namespace
