// The dump reader on Windows: wide file names, sharing, paths that are no UTF-8.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
// windows.h first
#include <gtest/gtest.h>

#include <filesystem>

#include "patchbank/patch_bank.h"
#include "tests/support/dump_builder.h"
#include "tests/support/test_files.h"

namespace {

TEST(PatchBankWindows, ReadsAWideNamedDumpThatAnotherProgramHasOpenForWriting) {
  const CTempFolder folder;
  const std::string path = folder.File("Werk \xc3\xa9 \xe6\x97\xa5.syx");  // "Werk é 日.syx"
  WriteFile(path, AsText(BuildDump(kFunctionCurrentProgram, {MakePatchBytes("Wide")})));
  // As a SysEx recorder still holding its file might: sharing reads and writes.
  const HANDLE writer =
      ::CreateFileW(std::filesystem::u8path(path).c_str(), GENERIC_WRITE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  CPatchBank bank;
  EXPECT_TRUE(bank.LoadSysEx(path)) << bank.GetError();
  EXPECT_EQ(bank.GetName(0), "Wide        ");
  ::CloseHandle(writer);
}

TEST(PatchBankWindows, APathThatIsNoUtf8IsNotFound) {
  const CTempFolder folder;
  CPatchBank bank;
  EXPECT_FALSE(bank.LoadSysEx(folder.File("") + "\xff.syx"));
  EXPECT_STREQ(bank.GetError(), kSysExNotFound);
}

}  // namespace
