// receive and ports end by themselves when the JACK server freezes (SIGSTOP): libjack waits on a
// server that does not answer for ever, when a client opens as when it closes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <memory>
#include <thread>

#include "tests/midi/jack_server.h"
#include "tests/midi/simulated_ms2000.h"
#include "tests/support/dump_builder.h"
#include "tests/support/run_program.h"
#include "tests/support/test_files.h"

namespace {

using Outcome = CProgramOutcome;

// Less than any file receive writes here, so that the writer waits on the reader.
constexpr int kPipeSize = 4096;
// Only a hang reaches it; the program's own patience is a few seconds.
constexpr int kKilled = 128 + SIGKILL;

const std::string kSilent =
    "the MIDI system did not answer within 5 seconds: its server (such as jackd) may be stopped "
    "or hung. Start it again, then try again\n";

Bytes SynthDump() { return BuildDump(kFunctionPrograms, NumberedPatches(128)); }

class FrozenServer : public testing::Test {
 protected:
  void SetUp() override {
    // It notices a program that went while it was frozen within this, not the default 10 s.
    server_.SetClientTimeout(std::chrono::milliseconds(2000));
    std::string error;
    ASSERT_TRUE(server_.Start(error)) << error;
  }
  // The synth's ports close through the server, which first notices the program that went while
  // it was frozen.
  void TearDown() override {
    server_.Resume();
    synth_.reset();
  }

  void RestartServer() {
    TearDown();
    server_.Stop();
    std::string error;
    ASSERT_TRUE(server_.Start(error)) << error;
  }

  // `cutAt` bytes, if given, end the answer early.
  void StartSynth(std::chrono::milliseconds fragmentPause, std::size_t cutAt = 0) {
    SimBytes answer = SynthDump();
    if (cutAt > 0) answer.resize(cutAt);
    synth_ =
        std::make_unique<CSimulatedMs2000>(0, std::map<std::uint8_t, SimBytes>{{0x1C, answer}});
    synth_->SetFragmentPause(fragmentPause);
    std::string error;
    ASSERT_TRUE(synth_->Open(error)) << error;
  }

  // Runs quillmoth-cli in the background; Finished() says when it has ended.
  void Start(const std::vector<std::string>& args) {
    std::vector<std::string> command = {"-s", "KILL", "60", QUILLMOTH_CLI};
    command.insert(command.end(), args.begin(), args.end());
    finished_ = false;
    run_ = std::thread([this, command] {
      outcome_ = RunProgram("timeout", command, folder_);
      finished_ = true;
    });
  }
  bool Finished() const { return finished_; }
  Outcome Wait() {
    run_.join();
    return outcome_;
  }

  // What the program writes into the FIFO `path`: the server freezes as the first bytes arrive,
  // while the rest waits to be written and the program's MIDI system is still open.
  std::string ReadFreezingTheServer(const std::string& path, const std::vector<std::string>& args) {
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    EXPECT_GE(::fcntl(fd, F_SETPIPE_SZ, kPipeSize), kPipeSize);
    Start(args);
    pollfd waiting{fd, POLLIN, 0};
    while (!Finished() && ::poll(&waiting, 1, 50) == 0) {
    }
    server_.Pause();
    ::fcntl(fd, F_SETFL, 0);
    std::string content;
    char piece[1024];
    for (ssize_t got; (got = ::read(fd, piece, sizeof piece)) > 0;) content.append(piece, got);
    ::close(fd);
    return content;
  }

  std::vector<std::string> Receive(const std::string& out) const {
    return {"receive", "--api", "jack", "--in", "MS2000 simulator", "--out", "MS2000", out};
  }

  CJackServer server_;
  std::unique_ptr<CSimulatedMs2000> synth_;
  CTempFolder folder_;

 private:
  std::thread run_;
  std::atomic<bool> finished_{false};
  Outcome outcome_{};
};

TEST_F(FrozenServer, ReceiveEndsOnceItsVerdictIsOut) {
  // At MIDI speed; cut short, so that what the synth still has to send fits the server's buffers.
  StartSynth(std::chrono::milliseconds(82), 4096);
  const std::string out = folder_.File("cut.syx");
  Start(Receive(out));
  while (!Finished() &&
         ReadFile(folder_.File("stderr")).find("receiving the answer") == std::string::npos) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  server_.Pause();
  const Outcome outcome = Wait();
  EXPECT_EQ(outcome.status, 1) << outcome.err;
  const std::string verdict = outcome.err.substr(outcome.err.rfind('\n', outcome.err.size() - 2));
  EXPECT_EQ(verdict,
            "\nthe synth's answer is incomplete or broken: file is not a valid Korg MS2000 SysEx "
            "file, or may be corrupt\n");
  EXPECT_FALSE(std::filesystem::exists(out));
}

// The dump itself into the FIFO; then the patch names that --then writes from the saved dump.
TEST_F(FrozenServer, ReceiveEndsOnceItsFilesAreWhole) {
  const std::string fifo = folder_.File("fifo");
  const std::string dump = folder_.File("bank.syx");
  for (const bool then : {false, true}) {
    SCOPED_TRACE(then ? "--then" : "the dump");
    RestartServer();
    StartSynth(std::chrono::milliseconds(1));
    std::vector<std::string> args = Receive(then ? dump : fifo);
    if (then) args.insert(args.end(), {"--then", "cubase", fifo});

    const std::string written = ReadFreezingTheServer(fifo, args);
    const Outcome outcome = Wait();
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_NE(outcome.err.find("saved the program dump (37163 bytes) as " + (then ? dump : fifo)),
              std::string::npos)
        << outcome.err;
    EXPECT_EQ(then ? ReadFile(dump) : written, AsText(SynthDump()));
    if (then) {
      EXPECT_EQ(written, RunProgram(QUILLMOTH_CLI, {"cubase", dump, "-"}, folder_).out);
    }
    ASSERT_EQ(::unlink(fifo.c_str()), 0);
  }
}

TEST_F(FrozenServer, PortsAndReceiveSayTheServerDoesNotAnswer) {
  server_.Pause();
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"ports", "--api", "jack"}, Receive(folder_.File("a.syx"))}) {
    Start(args);
    const Outcome outcome = Wait();
    EXPECT_EQ(outcome.status, 1) << args[0];
    EXPECT_EQ(outcome.err, kSilent);
    EXPECT_EQ(outcome.out, "");
  }
  EXPECT_FALSE(std::filesystem::exists(folder_.File("a.syx")));
}

}  // namespace
