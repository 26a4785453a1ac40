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

// As a command line in the file's own folder names it: the bare name, or one below the folder.
TEST(SafeWriter, ReplacesFilesNamedRelativeToTheWorkingFolder) {
  const CTempFolder folder;
  fs::create_directory(folder.Path() / "sub");
  const CWorkingFolder inside(folder.Path());
  for (const char* name : {"out.txt", "sub/out.ins"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(WriteFileSafely(name, "first"), WriteOutcome::Written);
    ASSERT_EQ(WriteFileSafely(name, "second"), WriteOutcome::Written);
    EXPECT_EQ(ReadFile(name), "second");
  }
  EXPECT_EQ(folder.EntryCount(), 2u);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path() / "sub"), fs::directory_iterator()),
            1);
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
