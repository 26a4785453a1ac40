// quillmoth-cli with the system calls of its write failing, through strace's fault injection.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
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

TEST(CliWriteFaults, EveryFailingCallIsOneWarningAndStatusOne) {
  const CTempFolder folder;
  const std::string dump = folder.File("factory.syx");
  WriteFile(dump, AsText(BuildDump(kFunctionPrograms)));
  CPatchBank bank;
  ASSERT_TRUE(bank.LoadSysEx(dump));
  const std::string fresh = RenderScript(ScriptFormat::Cubase, bank, dump);
  fs::create_directory(folder.Path() / "out");
  const std::string outFolder = folder.File("out");
  const std::string script = folder.File("out/ms2000.txt");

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
    // LeakSanitizer cannot work under ptrace, and says so on stderr.
    std::vector<std::string> args = {"-qq", "-o", "/dev/null", "-E", "ASAN_OPTIONS=detect_leaks=0"};
    args.insert(args.end(), c.fault.begin(), c.fault.end());
    args.insert(args.end(), {QUILLMOTH_CLI, "cubase", dump, script});

    const CProgramOutcome outcome = RunProgram(QUILLMOTH_STRACE, args, folder);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, c.warning + "\n");
    EXPECT_EQ(ReadFile(script), c.replaced ? fresh : "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(outFolder), fs::directory_iterator()), 1);
    struct stat info {};
    ASSERT_EQ(::stat(script.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
  }
}

}  // namespace
