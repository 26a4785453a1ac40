// quillmoth-cli killed at random points of a write slowed down by strace: the script is always
// the old one or the whole new one, and a signal it can catch leaves no temporary behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "generate/script_writers.h"
#include "tests/support/dump_builder.h"
#include "tests/support/test_files.h"

namespace {

namespace fs = std::filesystem;

// Each call of the write phase waits this long under strace, so that a kill lands inside it.
constexpr char kSlowWrite[] = "inject=write,fsync,fchmod,rename:delay_enter=15000";
constexpr int kLatestKillMilliseconds = 120;

// Starts the CLI under strace in a process group of its own and returns strace's id; a signal
// sent to the group reaches the CLI as a terminal's Ctrl-C would (strace itself holds it back).
pid_t StartSlowWrite(const std::string& dump, const std::string& script) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::setpgid(0, 0);
    const int nowhere = ::open("/dev/null", O_WRONLY);
    ::dup2(nowhere, STDOUT_FILENO);
    ::dup2(nowhere, STDERR_FILENO);
    // LeakSanitizer cannot work under ptrace.
    std::vector<std::string> args = {QUILLMOTH_STRACE,
                                     "-qq",
                                     "-o",
                                     "/dev/null",
                                     "-E",
                                     "ASAN_OPTIONS=detect_leaks=0",
                                     "-e",
                                     kSlowWrite,
                                     QUILLMOTH_CLI,
                                     "cubase",
                                     dump,
                                     script};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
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

TEST(CliWriteCrash, KilledAnywhereTheScriptIsOldOrNewAndCatchableSignalsLeaveNoTemporary) {
  const CTempFolder folder;
  const std::string dump = folder.File("factory.syx");
  WriteFile(dump, AsText(BuildDump(kFunctionPrograms)));
  CPatchBank bank;
  ASSERT_TRUE(bank.LoadSysEx(dump));
  const std::string fresh = RenderScript(ScriptFormat::Cubase, bank, dump);
  fs::create_directory(folder.Path() / "out");
  const std::string script = folder.File("out/ms2000.txt");

  int interrupted = 0;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGKILL}) {
    std::mt19937 random(static_cast<unsigned>(signal));  // the same kill times on every run
    std::uniform_int_distribution<int> killAfter(0, kLatestKillMilliseconds);
    for (int run = 0; run < 15; ++run) {
      SCOPED_TRACE(testing::Message() << "signal " << signal << ", run " << run);
      WriteFile(script, "old");
      const pid_t child = StartSlowWrite(dump, script);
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
