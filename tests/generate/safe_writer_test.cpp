// Replacing files, on every system.
#include "generate/safe_writer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/test_files.h"

namespace {

namespace fs = std::filesystem;

TEST(SafeWriter, CreatesAndReplacesRegularFiles) {
  const CTempFolder folder;
  const std::string path = folder.File("out.txt");
  ASSERT_EQ(WriteFileSafely(path, "first"), WriteOutcome::Written);
  ASSERT_EQ(WriteFileSafely(path, "second"), WriteOutcome::Written);
  EXPECT_EQ(ReadFile(path), "second");
  EXPECT_EQ(folder.EntryCount(), 1u);
}

TEST(SafeWriter, CannotCreateWhereNoFileCanBe) {
  const CTempFolder folder;
  fs::create_directory(folder.Path() / "sub");
  EXPECT_EQ(WriteFileSafely(folder.File("missing/out.txt"), "x"), WriteOutcome::FolderMissing);
  EXPECT_EQ(WriteFileSafely(folder.File("sub"), "x"), WriteOutcome::CannotCreate);
  EXPECT_EQ(WriteFileSafely(folder.File(std::string(300, 'n')), "x"), WriteOutcome::CannotCreate);
  EXPECT_EQ(WriteFileSafely("", "x"), WriteOutcome::CannotCreate);
  EXPECT_TRUE(fs::is_directory(folder.Path() / "sub"));
}

}  // namespace
