// Ten thousand generation runs in one process leave no file descriptor and no heap growth behind.
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

#include "generate/generate_command.h"
#include "generate/messages.h"
#include "patchbank/patch_bank.h"
#include "tests/support/dump_builder.h"
#include "tests/support/recording_host.h"
#include "tests/support/test_files.h"

#if defined(__SANITIZE_ADDRESS__)
#define QUILLMOTH_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLMOTH_ASAN 1
#endif
#endif
#ifdef QUILLMOTH_ASAN
#include <sanitizer/allocator_interface.h>
#endif

namespace {

namespace fs = std::filesystem;

std::set<std::string> OpenDescriptors() {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
    names.insert(entry.path().filename().string() + " -> " +
                 fs::read_symlink(entry.path()).string());
  }
  return names;
}

// Heap bytes in use; under ASan its allocator does the counting instead of glibc's.
std::size_t HeapInUse() {
#ifdef QUILLMOTH_ASAN
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

// Memory-backed where there is such a folder: the soak is about leaks, not about waiting for fsync.
fs::path SoakBase() {
  std::error_code error;
  return fs::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0
             ? fs::path("/dev/shm")
             : fs::temp_directory_path();
}

TEST(Soak, TenThousandRunsLeakNothing) {
  const CTempFolder folder(SoakBase());
  const std::string good = folder.File("good.syx");
  WriteFile(good, AsText(BuildDump(kFunctionPrograms)));
  const Bytes programs = BuildDump(kFunctionPrograms);
  WriteFile(folder.File("short.syx"), AsText(Bytes(programs.begin(), programs.end() - 1)));
  Bytes corrupt = programs;
  corrupt.back() = 0x00;
  WriteFile(folder.File("corrupt.syx"), AsText(corrupt));
  WriteFile(folder.File("foreign.syx"), "MThd");
  struct Bad {
    std::string path;
    std::string warning;
  };
  const Bad bad[] = {
      {folder.File("short.syx"),
       ParseFailedMessage("it is cut short: only 37162 of the 37163 bytes of a program dump "
                          "arrived")},
      {folder.File("corrupt.syx"), ParseFailedMessage(kSysExCorrupt)},
      {folder.File("foreign.syx"), ParseFailedMessage(kSysExNotValid)},
      {folder.File("missing.syx"), ParseFailedMessage(kSysExNotFound)},
  };
  const std::string script = folder.File("ms2000.txt");

  // Good and bad dumps alternate, and each format gets both.
  const auto runs = [&](int count) {
    for (int i = 0; i < count; ++i) {
      const ScriptFormat format = (i / 2) % 2 == 0 ? ScriptFormat::Cubase : ScriptFormat::Sonar;
      const bool isGood = i % 2 == 0;
      const std::string& sysex = isGood ? good : bad[(i / 2) % 3].path;
      CRecordingHost host;
      GeneratePatchNameScript(sysex, script, format, host);
      ASSERT_EQ(host.messages.size(), 1u) << "run " << i;
      ASSERT_EQ(host.messages[0].text, isGood ? kMsgSuccess : bad[(i / 2) % 3].warning)
          << "run " << i;
    }
  };
  runs(12);  // the first runs set up what the library keeps for the whole process
  const std::set<std::string> descriptorsBefore = OpenDescriptors();
  const std::size_t heapBefore = HeapInUse();
  runs(10000);
  const std::size_t heapAfter = HeapInUse();
  EXPECT_EQ(OpenDescriptors(), descriptorsBefore);
  // One lost allocation every second run would add at least 5,000 bytes.
  EXPECT_LE(heapAfter, heapBefore + 4096) << "before " << heapBefore << ", after " << heapAfter;
  EXPECT_EQ(folder.EntryCount(), 5u);  // the four dumps and the script: no temporaries
}

}  // namespace
