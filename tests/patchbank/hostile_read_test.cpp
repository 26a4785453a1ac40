// The reader against what users may hand it on disk: huge files, devices, links and odd names.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "patchbank/patch_bank.h"
#include "tests/support/dump_builder.h"
#include "tests/support/test_files.h"

namespace {

namespace fs = std::filesystem;

const std::string kEmptyName = "Empty       ";

// Counts the bytes the reader takes through a file's stream buffer.
class CCountingSource final : public CByteSource {
 public:
  explicit CCountingSource(std::streambuf& buffer) : inner_(buffer) {}

  bool ReadByte(std::uint8_t& byte) override {
    if (!inner_.ReadByte(byte)) return false;
    ++taken_;
    return true;
  }
  std::size_t Taken() const { return taken_; }

 private:
  CStreamSource inner_;
  std::size_t taken_ = 0;
};

// Bytes this process has had from read() so far: bounds what LoadSysEx(path) pulls from a file.
std::uint64_t BytesReadByProcess() {
  std::ifstream io("/proc/self/io");
  std::string key;
  std::uint64_t value = 0;
  while (io >> key >> value) {
    if (key == "rchar:") return value;
  }
  ADD_FAILURE() << "no rchar in /proc/self/io";
  return 0;
}

// A bank holding a dump already, so that a failure which must leave the patches shows it.
CPatchBank LoadedBank() {
  CPatchBank bank;
  const Bytes dump = BuildDump(kFunctionCurrentProgram, {MakePatchBytes("Held")});
  EXPECT_TRUE(bank.LoadSysEx(dump.data(), dump.size()));
  return bank;
}

TEST(HostileRead, ReadsOnlyTheDumpAndRejectsTheRestAtOnce) {
  const CTempFolder folder;
  const Bytes dump = BuildDump(kFunctionPrograms);
  WriteFile(folder.File("bank.syx"), AsText(dump));
  // A 1 GB file whose first bytes are a dump: the rest must never be read.
  const std::string huge = folder.File("huge.syx");
  WriteFile(huge, AsText(dump));
  fs::resize_file(huge, std::uintmax_t{1} << 30);
  // A 1 GB file that claims to be a MIDI file is searched only as far as the limit.
  const std::string hugeMidi = folder.File("huge.mid");
  WriteFile(hugeMidi, "MThd");
  fs::resize_file(hugeMidi, std::uintmax_t{1} << 30);
  WriteFile(folder.File(" bank with spaces .syx"), AsText(dump));
  WriteFile(folder.File("Fábrica патч 音色.syx"), AsText(dump));
  WriteFile(folder.File("-bank.syx"), AsText(dump));
  fs::create_symlink("bank.syx", folder.Path() / "link.syx");
  fs::create_symlink("missing.syx", folder.Path() / "dangling.syx");
  fs::create_symlink("loop-b.syx", folder.Path() / "loop-a.syx");
  fs::create_symlink("loop-a.syx", folder.Path() / "loop-b.syx");
  const CWorkingFolder inFolder(folder.Path());

  constexpr std::size_t kLargestDump = 37392;
  struct Case {
    std::string path;
    std::vector<const char*> reasons;  // empty: the dump loads
    std::size_t maxTaken;              // most bytes the reader may take
  };
  const Case cases[] = {
      {huge, {}, dump.size()},
      {hugeMidi, {kSysExNotValid}, CPatchBank::kSearchLimit},
      {"/dev/zero", {kSysExNotValid}, 5},
      // Random bytes almost never start with an MS2000 header; if they do, the data is corrupt.
      // Those that start like a SysEx file stop being one within a few bytes.
      {"/dev/urandom", {kSysExNotValid, kSysExCorrupt}, kLargestDump},
      {"/dev/null", {kSysExNotValid}, 0},
      {"link.syx", {}, dump.size()},
      {"dangling.syx", {kSysExNotFound}, 0},
      {"loop-a.syx", {kSysExNotFound}, 0},
      {"bank.syx/", {kSysExNotFound}, 0},
      {folder.File(" bank with spaces .syx"), {}, dump.size()},
      {"Fábrica патч 音色.syx", {}, dump.size()},
      {"-bank.syx", {}, dump.size()},
      {"./" + std::string(PATH_MAX, 'x') + ".syx", {kSysExNotFound}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.substr(0, 80));
    CPatchBank bank = LoadedBank();
    const std::uint64_t readBefore = BytesReadByProcess();
    const bool loaded = bank.LoadSysEx(c.path);
    const std::uint64_t readByLoad = BytesReadByProcess() - readBefore;
    // One buffer's worth beyond the dump, never the file: a slurp of the 1 GB file would show.
    EXPECT_LE(readByLoad, c.maxTaken + (1u << 20));

    if (c.reasons.empty()) {
      EXPECT_TRUE(loaded);
      EXPECT_STREQ(bank.GetError(), "");
      EXPECT_EQ(bank.GetName(127), "Patch 127   ");
    } else {
      EXPECT_FALSE(loaded);
      const std::string error = bank.GetError();
      EXPECT_TRUE(std::find(c.reasons.begin(), c.reasons.end(), error) != c.reasons.end()) << error;
      const bool patchesKept = error != kSysExCorrupt;
      EXPECT_EQ(bank.GetName(0), patchesKept ? "Held        " : kEmptyName);
    }

    std::filebuf file;
    if (file.open(c.path, std::ios::in | std::ios::binary) == nullptr) continue;
    CCountingSource counted(file);
    CPatchBank again;
    again.LoadSysEx(counted);
    EXPECT_LE(counted.Taken(), c.maxTaken);
  }
}

TEST(HostileRead, AFileWeMayNotReadIsNotFound) {
  if (::geteuid() == 0) GTEST_SKIP() << "running as root, which reads any file";
  const CTempFolder folder;
  const std::string locked = folder.File("locked.syx");
  WriteFile(locked, AsText(BuildDump(kFunctionPrograms)));
  ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
  CPatchBank bank = LoadedBank();
  EXPECT_FALSE(bank.LoadSysEx(locked));
  EXPECT_STREQ(bank.GetError(), kSysExNotFound);
  EXPECT_EQ(bank.GetName(0), "Held        ");
}

}  // namespace
