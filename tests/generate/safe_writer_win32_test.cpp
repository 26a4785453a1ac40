// Replacing files on Windows: devices, read-only files, files others hold open, wide names.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
// windows.h first
#include <gtest/gtest.h>

#include <filesystem>

#include "generate/safe_writer.h"
#include "tests/support/test_files.h"

namespace {

namespace fs = std::filesystem;

// Opened the way another program might hold the file: sharing reads only.
class CHeldOpen {
 public:
  explicit CHeldOpen(const fs::path& path)
      : handle_(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  CHeldOpen(const CHeldOpen&) = delete;
  CHeldOpen& operator=(const CHeldOpen&) = delete;
  ~CHeldOpen() {
    if (IsOpen()) ::CloseHandle(handle_);
  }
  bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

TEST(SafeWriter, WritesDevicesInPlace) {
  const CTempFolder folder;
  EXPECT_EQ(WriteFileSafely("NUL", "gone"), WriteOutcome::Written);
  EXPECT_EQ(WriteFileSafely(folder.File("NUL"), "gone"), WriteOutcome::Written);
  EXPECT_EQ(folder.EntryCount(), 0u);
}

TEST(SafeWriter, LeavesReadOnlyFilesUntouched) {
  const CTempFolder folder;
  const std::string locked = folder.File("locked.txt");
  WriteFile(locked, "old");
  ASSERT_TRUE(::SetFileAttributesW(fs::u8path(locked).c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(WriteFileSafely(locked, "new"), WriteOutcome::CannotCreate);
  EXPECT_EQ(ReadFile(locked), "old");
  ::SetFileAttributesW(fs::u8path(locked).c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(SafeWriter, CannotReplaceAFileHeldOpenWithoutSharingAndLeavesNothingBehind) {
  const CTempFolder folder;
  const std::string path = folder.File("open.txt");
  WriteFile(path, "old");
  {
    const CHeldOpen reader(fs::u8path(path));
    ASSERT_TRUE(reader.IsOpen());
    EXPECT_EQ(WriteFileSafely(path, "new"), WriteOutcome::CannotCreate);
  }
  EXPECT_EQ(ReadFile(path), "old");
  EXPECT_EQ(folder.EntryCount(), 1u);
  EXPECT_EQ(WriteFileSafely(path, "new"), WriteOutcome::Written);
  EXPECT_EQ(ReadFile(path), "new");
}

TEST(SafeWriter, CreatesAndReplacesFilesByTheirWideNames) {
  const CTempFolder folder;
  // "Patches é ü 日本.txt" in UTF-8; Windows stores the name in UTF-16.
  const std::string path = folder.File("Patches \xc3\xa9 \xc3\xbc \xe6\x97\xa5\xe6\x9c\xac.txt");
  for (const char* content : {"first", "second"}) {
    ASSERT_EQ(WriteFileSafely(path, content), WriteOutcome::Written);
    ASSERT_EQ(folder.EntryCount(), 1u);
    const fs::path stored = fs::directory_iterator(folder.Path())->path().filename();
    EXPECT_EQ(stored.native(), L"Patches \u00e9 \u00fc \u65e5\u672c.txt");
    EXPECT_EQ(ReadFile(path), content);
  }
}

TEST(SafeWriter, WritesNamesOfTheLongestLengthNtfsTakes) {
  const CTempFolder folder;
  std::string name;  // 255 UTF-16 units, 765 bytes of UTF-8
  for (int i = 0; i < 255; ++i) name += "\xe6\x97\xa5";
  const std::string path = folder.File(name);
  for (const char* content : {"first", "second"}) {
    ASSERT_EQ(WriteFileSafely(path, content), WriteOutcome::Written);
    EXPECT_EQ(ReadFile(path), content);
  }
  EXPECT_EQ(folder.EntryCount(), 1u);
  EXPECT_EQ(WriteFileSafely(path + "\xe6\x97\xa5", "x"), WriteOutcome::CannotCreate);
}

TEST(SafeWriter, CannotCreateAPathThatIsNoUtf8) {
  const CTempFolder folder;
  EXPECT_EQ(WriteFileSafely(folder.File("") + "\xff.txt", "x"), WriteOutcome::CannotCreate);
  EXPECT_EQ(folder.EntryCount(), 0u);
}

}  // namespace
