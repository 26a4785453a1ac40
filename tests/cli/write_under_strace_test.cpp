// quillmoth-cli's writes under strace: with each system call of the write failing in turn
// (strace's fault injection), and killed at random points of a write that strace slows down.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "generate/messages.h"
#include "generate/script_writers.h"
#include "tests/support/dump_builder.h"
#include "tests/support/run_program.h"
#include "tests/support/test_files.h"

#if defined(__SANITIZE_ADDRESS__)
#define QUILLMOTH_SANITIZED
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLMOTH_SANITIZED
#endif
#endif

namespace {

namespace fs = std::filesystem;

// Each call of the write phase waits this long under strace, so that a kill lands inside it.
constexpr char kSlowWrite[] = "inject=write,fsync,fchmod,rename:delay_enter=15000";
constexpr int kLatestKillMilliseconds = 120;

// Starts `args` in a process group of its own and returns its id; a signal sent to the group
// reaches the CLI under strace as a terminal's Ctrl-C would (strace itself holds it back).
pid_t StartInItsOwnGroup(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::setpgid(0, 0);
    const int nowhere = ::open("/dev/null", O_WRONLY);
    ::dup2(nowhere, STDOUT_FILENO);
    ::dup2(nowhere, STDERR_FILENO);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::setpgid(child, child);
  return child;
}

std::vector<std::string> Leftovers(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename() != "ms2000.txt") names.push_back(entry.path().filename());
  }
  return names;
}

class CliWriteUnderStrace : public testing::Test {
 protected:
  void SetUp() override {
    WriteFile(dump, AsText(BuildDump(kFunctionPrograms)));
    CPatchBank bank;
    ASSERT_TRUE(bank.LoadSysEx(dump));
    fresh = Render(WriteCubaseScript, bank, {dump, CSynthModel(), ""});
    fs::create_directory(outFolder);
  }

  // strace's arguments to run `quillmoth-cli cubase DUMP SCRIPT` with `options`.
  std::vector<std::string> StraceArgs(const std::vector<std::string>& options) const {
    // LeakSanitizer cannot work under ptrace, and says so on stderr.
    std::vector<std::string> args = {"-qq", "-o", "/dev/null", "-E", "ASAN_OPTIONS=detect_leaks=0"};
    args.insert(args.end(), options.begin(), options.end());
    args.insert(args.end(), {QUILLMOTH_CLI, "cubase", dump, script});
    return args;
  }

  CTempFolder folder;
  const std::string dump = folder.File("factory.syx");
  const std::string outFolder = folder.File("out");
  const std::string script = folder.File("out/ms2000.txt");
  std::string fresh;
};

TEST_F(CliWriteUnderStrace, EveryFailingCallIsOneWarningAndStatusOne) {
  struct Case {
    std::vector<std::string> fault;
    std::string warning;
    bool replaced;
  };
  const Case cases[] = {
      {{"-P", script, "-e", "inject=newfstatat,statx:error=EIO"}, kMsgTargetUnreadable, false},
      {{"-e", "inject=fchmod:error=EPERM"}, kMsgWriteFailed, false},
#ifndef QUILLMOTH_SANITIZED
      // The sanitizers' runtime probes memory with write(2) of its own.
      {{"-e", "inject=write:error=ENOSPC:when=1"}, kMsgWriteFailed, false},
#endif
      {{"-e", "inject=fsync:error=EIO:when=1"}, kMsgWriteFailed, false},
      {{"-e", "inject=rename:error=EIO"}, kMsgWriteFailed, false},
      // The second fsync and the other calls on the folder come after the rename.
      {{"-e", "inject=fsync:error=ENOSPC:when=2"}, kMsgNotDurable, true},
      {{"-P", outFolder, "-e", "inject=fsync:error=EIO"}, kMsgNotDurable, true},
      {{"-P", outFolder, "-e", "inject=openat:error=EMFILE"}, kMsgNotDurable, true},
      {{"-P", outFolder, "-e", "inject=openat:error=EACCES"}, kMsgNotDurable, true},
      {{"-P", outFolder, "-e", "inject=close:error=EIO"}, kMsgNotDurable, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault.back());
    WriteFile(script, "old");
    ASSERT_EQ(::chmod(script.c_str(), 0640), 0);
    const CProgramOutcome outcome = RunProgram(QUILLMOTH_STRACE, StraceArgs(c.fault), folder);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, c.warning + "\n");
    EXPECT_EQ(ReadFile(script), c.replaced ? fresh : "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(outFolder), fs::directory_iterator()), 1);
    struct stat info {};
    ASSERT_EQ(::stat(script.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
  }
}

TEST_F(CliWriteUnderStrace, KilledAnywhereTheScriptIsOldOrNewAndCatchableSignalsLeaveNoTemporary) {
  int interrupted = 0;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGKILL}) {
    std::mt19937 random(static_cast<unsigned>(signal));  // the same kill times on every run
    std::uniform_int_distribution<int> killAfter(0, kLatestKillMilliseconds);
    for (int run = 0; run < 15; ++run) {
      SCOPED_TRACE(testing::Message() << "signal " << signal << ", run " << run);
      WriteFile(script, "old");
      std::vector<std::string> args = StraceArgs({"-e", kSlowWrite});
      args.insert(args.begin(), QUILLMOTH_STRACE);
      const pid_t child = StartInItsOwnGroup(args);
      std::this_thread::sleep_for(std::chrono::milliseconds(killAfter(random)));
      ::kill(-child, signal);
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);

      // Either the write was over before the signal came, or the signal ended it.
      const bool finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
      EXPECT_TRUE(finished || (WIFSIGNALED(status) && WTERMSIG(status) == signal)) << status;
      if (!finished) ++interrupted;
      const std::string content = ReadFile(script);
      EXPECT_TRUE(content == "old" || content == fresh) << content.substr(0, 40);
      const std::vector<std::string> leftovers = Leftovers(folder.Path() / "out");
      if (signal != SIGKILL) {
        EXPECT_TRUE(leftovers.empty()) << leftovers.front();
      }
      // Nothing can clean up after SIGKILL, but what it leaves says whose it is.
      for (const std::string& name : leftovers) {
        EXPECT_EQ(name.rfind(".ms2000.txt.quillmoth-", 0), 0u) << name;
        fs::remove(folder.Path() / "out" / name);
      }
    }
  }
  RecordProperty("interrupted", interrupted);
}

}  // namespace
