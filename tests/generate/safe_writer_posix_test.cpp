// Replacing files on POSIX systems: links, modes, devices and permissions.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "generate/safe_writer.h"
#include "tests/support/test_files.h"

namespace {

namespace fs = std::filesystem;

TEST(SafeWriter, KeepsThePermissionBitsOfTheFileItReplaces) {
  const CTempFolder folder;
  const std::string path = folder.File("out.txt");
  WriteFile(path, "old");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_EQ(WriteFileSafely(path, "new"), WriteOutcome::Written);
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(SafeWriter, ReplacesTheFileALinkNamesAndKeepsTheLink) {
  const CTempFolder folder;
  fs::create_directory(folder.Path() / "real");
  const std::string real = folder.File("real/script.txt");
  WriteFile(real, "old");
  fs::create_symlink("real/script.txt", folder.Path() / "link.txt");
  fs::create_symlink("real/new.txt", folder.Path() / "dangling.txt");

  ASSERT_EQ(WriteFileSafely(folder.File("link.txt"), "new"), WriteOutcome::Written);
  ASSERT_EQ(WriteFileSafely(folder.File("dangling.txt"), "fresh"), WriteOutcome::Written);
  EXPECT_TRUE(fs::is_symlink(folder.Path() / "link.txt"));
  EXPECT_EQ(ReadFile(real), "new");
  EXPECT_TRUE(fs::is_symlink(folder.Path() / "dangling.txt"));
  EXPECT_EQ(ReadFile(folder.File("real/new.txt")), "fresh");
}

TEST(SafeWriter, WritesDevicesInPlaceAndCountsTheirErrors) {
  EXPECT_EQ(WriteFileSafely("/dev/null", "gone"), WriteOutcome::Written);
  EXPECT_EQ(WriteFileSafely("/dev/full", "no room"), WriteOutcome::WriteFailed);
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST(SafeWriter, LeavesFilesAndFoldersWeMayNotWriteUntouched) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write anything; permissions cannot be tested";
  const CTempFolder folder;
  const std::string locked = folder.File("locked.txt");
  WriteFile(locked, "old");
  ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
  EXPECT_EQ(WriteFileSafely(locked, "new"), WriteOutcome::CannotCreate);
  EXPECT_EQ(ReadFile(locked), "old");

  fs::create_directory(folder.Path() / "readonly");
  ASSERT_EQ(::chmod(folder.File("readonly").c_str(), 0555), 0);
  EXPECT_EQ(WriteFileSafely(folder.File("readonly/out.txt"), "x"), WriteOutcome::CannotCreate);
}

}  // namespace
