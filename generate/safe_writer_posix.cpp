// POSIX file replacement: exclusive temporary, checked writes, fsync, rename, fsync of the folder.
#include "generate/safe_writer_posix.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>

#include "generate/link_rule_posix.h"
#include "generate/temporary_cleanup_posix.h"
#include "generate/temporary_name.h"

namespace {

namespace fs = std::filesystem;

// Owns a descriptor; Close() reports what a plain destructor would have to ignore.
class CFileDescriptor {
 public:
  using CloseCall = int (CPosixFileSystem::*)(int);
  CFileDescriptor(CPosixFileSystem& system, int fd, CloseCall close = &CPosixFileSystem::Close)
      : system_(system), fd_(fd), close_(close) {}
  CFileDescriptor(CFileDescriptor&& other) noexcept
      : system_(other.system_), fd_(std::exchange(other.fd_, -1)), close_(other.close_) {}
  CFileDescriptor& operator=(CFileDescriptor&&) = delete;
  ~CFileDescriptor() {
    if (fd_ >= 0) (system_.*close_)(fd_);
  }
  bool IsOpen() const { return fd_ >= 0; }
  int Get() const { return fd_; }
  bool Close() { return (system_.*close_)(std::exchange(fd_, -1)) == 0; }

 private:
  CPosixFileSystem& system_;
  int fd_;
  CloseCall close_;
};

bool WriteAll(CPosixFileSystem& system, int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = system.Write(fd, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

fs::path FolderOf(const fs::path& target) {
  return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

WriteOutcome WriteInPlace(CPosixFileSystem& system, const std::string& path,
                          std::string_view content) {
  CFileDescriptor file(system, system.OpenForWriting(path.c_str()));
  if (!file.IsOpen()) return WriteOutcome::CannotCreate;
  const bool written = WriteAll(system, file.Get(), content);
  return file.Close() && written ? WriteOutcome::Written : WriteOutcome::WriteFailed;
}

// A path that names no file we could ever create, as opposed to a file we cannot look at.
bool IsUnusablePath(int error) {
  return error == ENOTDIR || error == ENAMETOOLONG || error == ELOOP || error == EACCES;
}

// Created exclusively beside the target, so the final rename stays on one filesystem; `error`
// has the reason when it could not be.
CFileDescriptor CreateTemporary(CPosixFileSystem& system, const fs::path& target, mode_t mode,
                                std::string& temporaryPath, int& error) {
  std::random_device seed;
  std::mt19937 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporaryPath = (FolderOf(target) /
                     TemporaryName(target.filename().string(), static_cast<unsigned>(random())))
                        .string();
    CFileDescriptor file(system, system.CreateExclusive(temporaryPath.c_str(), mode));
    error = errno;
    if (file.IsOpen() || error != EEXIST) return file;
  }
  return CFileDescriptor(system, -1);
}

// Some folders refuse new files as if they were missing (/proc): only a folder not found is.
WriteOutcome CreationFailure(CPosixFileSystem& system, const fs::path& target, int error) {
  if (error == EACCES || error == EPERM) return WriteOutcome::FolderNotWritable;
  struct stat folder {};
  if ((error == ENOENT || error == ENOTDIR) && system.Stat(FolderOf(target).c_str(), folder) != 0) {
    return WriteOutcome::FolderMissing;
  }
  if (error == EROFS) return WriteOutcome::ReadOnly;
  if (error == ENOSPC || error == EDQUOT) return WriteOutcome::WriteFailed;
  return WriteOutcome::CannotCreate;
}

// The owner first: changing it clears the set-user-ID and set-group-ID bits of the mode.
bool KeepOwnerAndMode(CPosixFileSystem& system, int fd, const struct stat& existing) {
  struct stat created {};
  if (system.FileStat(fd, created) != 0) return false;
  if ((created.st_uid != existing.st_uid || created.st_gid != existing.st_gid) &&
      system.ChangeOwner(fd, existing.st_uid, existing.st_gid) != 0) {
    if (errno != EPERM) return false;
    // Only root gives files away; a member of the file's group may still keep that.
    if (created.st_gid != existing.st_gid &&
        system.ChangeOwner(fd, static_cast<uid_t>(-1), existing.st_gid) != 0 && errno != EPERM) {
      return false;
    }
  }
  return system.ChangeMode(fd, existing.st_mode & 07777) == 0;
}

// Some file systems cannot sync a folder at all (EINVAL); there is nothing more to make durable.
bool SyncFolder(CPosixFileSystem& system, const fs::path& target) {
  CFileDescriptor folder(system, system.OpenFolder(FolderOf(target).c_str()),
                         &CPosixFileSystem::CloseFolder);
  if (!folder.IsOpen()) return false;
  const bool synced = system.SyncFolder(folder.Get()) == 0 || errno == EINVAL;
  return folder.Close() && synced;
}

}  // namespace

WriteOutcome WriteFileSafely(const std::string& path, std::string_view content,
                             CPosixFileSystem& system) {
  const SResolvedPath resolved = ResolveLinksTheKernelWouldFollow(path, system);
  if (resolved.resolution == LinkResolution::Refused) return WriteOutcome::LinkRefused;
  if (resolved.resolution == LinkResolution::Unreadable) return WriteOutcome::TargetUnreadable;
  struct stat existing {};
  const bool exists = system.Stat(path.c_str(), existing) == 0;
  if (!exists && errno != ENOENT) {
    // Replacing a file we know nothing about could widen its mode or lose its owner.
    return IsUnusablePath(errno) ? WriteOutcome::CannotCreate : WriteOutcome::TargetUnreadable;
  }
  if (exists && S_ISDIR(existing.st_mode)) return WriteOutcome::CannotCreate;
  if (exists && !S_ISREG(existing.st_mode)) return WriteInPlace(system, path, content);
  // Replacing a file we may not write would sidestep its permissions.
  if (exists && system.Access(path.c_str(), W_OK) != 0) {
    return errno == EROFS ? WriteOutcome::ReadOnly : WriteOutcome::CannotCreate;
  }

  const fs::path& target = resolved.path;
  if (!target.has_filename()) return WriteOutcome::CannotCreate;
  CTemporaryCleanup cleanup;
  std::string temporaryPath;
  int error = 0;
  // Private until it has the old file's owner and mode, which it must never exceed.
  CFileDescriptor file =
      CreateTemporary(system, target, exists ? 0600 : 0666, temporaryPath, error);
  if (!file.IsOpen()) return CreationFailure(system, target, error);
  cleanup.Register(temporaryPath.c_str());
  cleanup.Unblock();
  const bool written = (!exists || KeepOwnerAndMode(system, file.Get(), existing)) &&
                       WriteAll(system, file.Get(), content) && system.Sync(file.Get()) == 0;
  const bool closed = file.Close();
  cleanup.Block();
  if (!closed || !written || system.Rename(temporaryPath.c_str(), target.c_str()) != 0) {
    system.Unlink(temporaryPath.c_str());
    return WriteOutcome::WriteFailed;
  }
  cleanup.Forget();
  // The rename is durable only once the folder entry is.
  return SyncFolder(system, target) ? WriteOutcome::Written : WriteOutcome::NotDurable;
}

WriteOutcome WriteFileSafely(const std::string& path, std::string_view content) {
  CRealFileSystem system;
  return WriteFileSafely(path, content, system);
}
