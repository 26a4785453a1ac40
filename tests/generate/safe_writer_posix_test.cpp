// Replacing files on POSIX systems: links, modes, devices and permissions.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "generate/safe_writer.h"
#include "tests/support/test_files.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

// Runs `write` as an ordinary user: root in a child that gives up its rights first, since root may
// write anything.
WriteOutcome AsOrdinaryUser(const std::function<WriteOutcome()>& write) {
  if (::geteuid() != 0) return write();
  const pid_t child = ::fork();
  if (child == 0) {
    const bool dropped =
        ::setgroups(0, nullptr) == 0 && ::setgid(kNogroup) == 0 && ::setuid(kNobody) == 0;
    ::_exit(dropped ? static_cast<int>(write()) : 100);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 100) << "could not become nobody";
  return static_cast<WriteOutcome>(WEXITSTATUS(status));
}

struct stat StatusOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info;
}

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
  const CTempFolder folder;
  const std::string locked = folder.File("locked.txt");
  WriteFile(locked, "old");
  ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0777), 0);
  EXPECT_EQ(AsOrdinaryUser([&] { return WriteFileSafely(locked, "new"); }),
            WriteOutcome::CannotCreate);
  EXPECT_EQ(ReadFile(locked), "old");

  // A script we may write, in a folder we may not: the folder is what stands in the way.
  fs::create_directory(folder.Path() / "readonly");
  const std::string writable = folder.File("readonly/ms2000.txt");
  WriteFile(writable, "old");
  ASSERT_EQ(::chmod(writable.c_str(), 0666), 0);
  ASSERT_EQ(::chmod(folder.File("readonly").c_str(), 0555), 0);
  for (const std::string& path : {writable, folder.File("readonly/new.txt")}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(AsOrdinaryUser([&] { return WriteFileSafely(path, "new"); }),
              WriteOutcome::FolderNotWritable);
  }
  EXPECT_EQ(ReadFile(writable), "old");
  EXPECT_EQ(fs::directory_iterator(folder.Path() / "readonly")->path(), writable);
}

TEST(SafeWriter, KeepsTheOwnerAndGroupOfTheFileRootReplaces) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  const CTempFolder folder;
  const std::string path = folder.File("ms2000.txt");
  WriteFile(path, "old");
  ASSERT_EQ(::chown(path.c_str(), kNobody, kNogroup), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
  ASSERT_EQ(WriteFileSafely(path, "new"), WriteOutcome::Written);
  const struct stat info = StatusOf(path);
  EXPECT_EQ(info.st_uid, kNobody);
  EXPECT_EQ(info.st_gid, kNogroup);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  EXPECT_EQ(ReadFile(path), "new");
}

// A link someone else planted in a shared sticky folder such as /tmp could make a run as root
// replace root's own file; only such a link is refused, as protected_symlinks refuses it.
TEST(SafeWriter, FollowsALinkInASharedStickyFolderOnlyWhereTheKernelWould) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may plant a link owned by another user";
  struct SLinkCase {
    const char* name;
    mode_t folderMode;
    uid_t folderOwner;
    std::vector<uid_t> linkOwners;  // the first link names the second, the last names the file
    bool followed;
  };
  const SLinkCase cases[] = {
      {"another user's in a shared sticky folder", 01777, 0, {kNobody}, false},
      {"our own, naming another user's", 01777, 0, {0, kNobody}, false},
      {"our own", 01777, 0, {0, 0}, true},
      {"the folder owner's", 01777, kNobody, {kNobody}, true},
      {"another user's, folder not sticky", 0777, 0, {kNobody}, true},
      {"another user's, sticky folder not everyone's", 01775, 0, {kNobody}, true},
  };
  for (const SLinkCase& c : cases) {
    SCOPED_TRACE(c.name);
    const CTempFolder folder;
    const std::string secret = folder.File("secret");
    WriteFile(secret, "root's");
    ASSERT_EQ(::chmod(secret.c_str(), 0600), 0);
    const fs::path shared = folder.Path() / "shared";
    fs::create_directory(shared);
    ASSERT_EQ(::chown(shared.c_str(), c.folderOwner, c.folderOwner), 0);
    ASSERT_EQ(::chmod(shared.c_str(), c.folderMode), 0);
    std::string named = secret;
    for (std::size_t i = c.linkOwners.size(); i-- > 0;) {
      const fs::path link = shared / ("link" + std::to_string(i));
      fs::create_symlink(named, link);
      ASSERT_EQ(::lchown(link.c_str(), c.linkOwners[i], c.linkOwners[i]), 0);
      named = link.string();
    }

    EXPECT_EQ(WriteFileSafely(named, "names"),
              c.followed ? WriteOutcome::Written : WriteOutcome::LinkRefused);
    EXPECT_EQ(ReadFile(secret), c.followed ? "names" : "root's");
    EXPECT_EQ(StatusOf(secret).st_mode & 07777, 0600u);
    EXPECT_TRUE(fs::is_symlink(named));
    EXPECT_EQ(folder.EntryCount(), 2u);
  }
}

TEST(SafeWriter, WritesNamesAsLongAsTheFileSystemTakes) {
  const CTempFolder folder;
  std::string accents;  // cut for the temporary, the name would end inside a character
  for (int i = 0; i < 27; ++i) accents += "\xC3\xA9";
  const std::string names[] = {std::string(255, 'n'), std::string(200, 'n') + accents};
  for (const std::string& name : names) {
    SCOPED_TRACE(name.size());
    const std::string path = folder.File(name);
    ASSERT_EQ(WriteFileSafely(path, "first"), WriteOutcome::Written);
    ASSERT_EQ(WriteFileSafely(path, "second"), WriteOutcome::Written);
    EXPECT_EQ(ReadFile(path), "second");
  }
  EXPECT_EQ(folder.EntryCount(), 2u);
}

}  // namespace
