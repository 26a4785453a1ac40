// The POSIX safe writer with each of its system calls failing in turn.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "generate/safe_writer_posix.h"
#include "tests/support/test_files.h"

namespace {

enum class Call {
  Stat,
  Access,
  CreateExclusive,
  FileStat,
  ChangeOwner,
  ChangeMode,
  Write,
  Sync,
  Close,
  Rename,
  OpenFolder,
  SyncFolder,
  CloseFolder,
};

const char* Name(Call call) {
  constexpr const char* kNames[] = {
      "stat",  "access", "open temporary", "fstat",       "fchown",       "fchmod",      "write",
      "fsync", "close",  "rename",         "open folder", "fsync folder", "close folder"};
  return kNames[static_cast<int>(call)];
}

// The real calls, but `failing` answers `error` (a close still closes, as Linux's does).
class CFailingFileSystem final : public CRealFileSystem {
 public:
  CFailingFileSystem(Call failing, int error) : failing_(failing), error_(error) {}
  int failures = 0;

  int Stat(const char* path, struct stat& status) override {
    return Fails(Call::Stat) ? -1 : CRealFileSystem::Stat(path, status);
  }
  int Access(const char* path, int mode) override {
    return Fails(Call::Access) ? -1 : CRealFileSystem::Access(path, mode);
  }
  int CreateExclusive(const char* path, mode_t mode) override {
    return Fails(Call::CreateExclusive) ? -1 : CRealFileSystem::CreateExclusive(path, mode);
  }
  int FileStat(int fd, struct stat& status) override {
    return Fails(Call::FileStat) ? -1 : CRealFileSystem::FileStat(fd, status);
  }
  int ChangeOwner(int fd, uid_t owner, gid_t group) override {
    return Fails(Call::ChangeOwner) ? -1 : CRealFileSystem::ChangeOwner(fd, owner, group);
  }
  int ChangeMode(int fd, mode_t mode) override {
    return Fails(Call::ChangeMode) ? -1 : CRealFileSystem::ChangeMode(fd, mode);
  }
  ssize_t Write(int fd, const void* data, std::size_t size) override {
    return Fails(Call::Write) ? -1 : CRealFileSystem::Write(fd, data, size);
  }
  int Sync(int fd) override { return Fails(Call::Sync) ? -1 : CRealFileSystem::Sync(fd); }
  int Close(int fd) override {
    const int result = CRealFileSystem::Close(fd);
    return Fails(Call::Close) ? -1 : result;
  }
  int Rename(const char* from, const char* to) override {
    return Fails(Call::Rename) ? -1 : CRealFileSystem::Rename(from, to);
  }
  int OpenFolder(const char* path) override {
    return Fails(Call::OpenFolder) ? -1 : CRealFileSystem::OpenFolder(path);
  }
  int SyncFolder(int fd) override {
    return Fails(Call::SyncFolder) ? -1 : CRealFileSystem::SyncFolder(fd);
  }
  int CloseFolder(int fd) override {
    const int result = CRealFileSystem::CloseFolder(fd);
    return Fails(Call::CloseFolder) ? -1 : result;
  }

 private:
  bool Fails(Call call) {
    if (call != failing_ || failures > 0) return false;
    ++failures;
    errno = error_;
    return true;
  }

  Call failing_;
  int error_;
};

struct CFailureCase {
  Call call;
  int error;
  WriteOutcome outcome;
};

// Root may give the old file to someone else, so that keeping its owner is put to the test.
constexpr uid_t kOtherOwner = 65534;
constexpr gid_t kOtherGroup = 65534;

class FailingCall : public testing::Test {
 protected:
  void SetUp() override {
    WriteFile(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    if (::geteuid() == 0) {
      ASSERT_EQ(::chown(path.c_str(), kOtherOwner, kOtherGroup), 0);
    }
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
  }

  void ExpectOwnerAndMode() const {
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
  }

  CTempFolder folder;
  const std::string path = folder.File("ms2000.txt");
  struct stat before {};
};

TEST_F(FailingCall, BeforeTheRenameLeavesTheOldFileAsItWasAndNoTemporary) {
  const CFailureCase cases[] = {
      {Call::Stat, EIO, WriteOutcome::TargetUnreadable},
      {Call::Stat, EOVERFLOW, WriteOutcome::TargetUnreadable},
      {Call::Stat, EACCES, WriteOutcome::CannotCreate},
      {Call::Access, EACCES, WriteOutcome::CannotCreate},
      {Call::Access, EROFS, WriteOutcome::ReadOnly},
      {Call::CreateExclusive, EACCES, WriteOutcome::FolderNotWritable},
      {Call::CreateExclusive, EPERM, WriteOutcome::FolderNotWritable},
      {Call::CreateExclusive, EROFS, WriteOutcome::ReadOnly},
      // As /proc answers: the folder is there, so it is not the missing folder's warning.
      {Call::CreateExclusive, ENOENT, WriteOutcome::CannotCreate},
      {Call::CreateExclusive, EMFILE, WriteOutcome::CannotCreate},
      {Call::CreateExclusive, ENOSPC, WriteOutcome::WriteFailed},
      {Call::CreateExclusive, EDQUOT, WriteOutcome::WriteFailed},
      {Call::FileStat, EIO, WriteOutcome::WriteFailed},
      {Call::ChangeOwner, EIO, WriteOutcome::WriteFailed},
      {Call::ChangeMode, EIO, WriteOutcome::WriteFailed},
      {Call::ChangeMode, EPERM, WriteOutcome::WriteFailed},
      {Call::Write, ENOSPC, WriteOutcome::WriteFailed},
      {Call::Write, EDQUOT, WriteOutcome::WriteFailed},
      {Call::Write, EIO, WriteOutcome::WriteFailed},
      {Call::Write, EFBIG, WriteOutcome::WriteFailed},
      {Call::Sync, EIO, WriteOutcome::WriteFailed},
      {Call::Sync, ENOSPC, WriteOutcome::WriteFailed},
      {Call::Close, EIO, WriteOutcome::WriteFailed},
      {Call::Close, EDQUOT, WriteOutcome::WriteFailed},
      {Call::Rename, EIO, WriteOutcome::WriteFailed},
      {Call::Rename, ENOSPC, WriteOutcome::WriteFailed},
      {Call::Rename, EMLINK, WriteOutcome::WriteFailed},
  };
  for (const CFailureCase& c : cases) {
    SCOPED_TRACE(testing::Message() << Name(c.call) << ": " << std::strerror(c.error));
    // Only root changes the owner of a file, so only then is fchown called.
    if (c.call == Call::ChangeOwner && ::geteuid() != 0) continue;
    CFailingFileSystem system(c.call, c.error);
    EXPECT_EQ(WriteFileSafely(path, "new", system), c.outcome);
    EXPECT_EQ(system.failures, 1);
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(folder.EntryCount(), 1u);
    ExpectOwnerAndMode();
  }
}

TEST_F(FailingCall, AfterTheRenameSaysTheNewFileMayNotBeDurable) {
  const CFailureCase cases[] = {
      {Call::OpenFolder, EACCES, WriteOutcome::NotDurable},
      {Call::OpenFolder, ENOSPC, WriteOutcome::NotDurable},
      {Call::OpenFolder, EMFILE, WriteOutcome::NotDurable},
      {Call::SyncFolder, EIO, WriteOutcome::NotDurable},
      {Call::SyncFolder, ENOSPC, WriteOutcome::NotDurable},
      {Call::CloseFolder, EIO, WriteOutcome::NotDurable},
      // A file system that cannot sync folders has nothing more to make durable.
      {Call::SyncFolder, EINVAL, WriteOutcome::Written},
  };
  for (const CFailureCase& c : cases) {
    SCOPED_TRACE(testing::Message() << Name(c.call) << ": " << std::strerror(c.error));
    WriteFile(path, "old");
    CFailingFileSystem system(c.call, c.error);
    EXPECT_EQ(WriteFileSafely(path, "new", system), c.outcome);
    EXPECT_EQ(system.failures, 1);
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_EQ(folder.EntryCount(), 1u);
    ExpectOwnerAndMode();
  }
}

TEST_F(FailingCall, ANewFileInAFolderThatRefusesItLeavesNothing) {
  const std::string fresh = folder.File("new.ins");
  for (const int error : {EACCES, EPERM}) {
    CFailingFileSystem system(Call::CreateExclusive, error);
    EXPECT_EQ(WriteFileSafely(fresh, "new", system), WriteOutcome::FolderNotWritable);
    EXPECT_EQ(folder.EntryCount(), 1u);
  }
}

}  // namespace
