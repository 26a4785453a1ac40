// The real system calls behind CPosixFileSystem.
#include "generate/posix_file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

int CRealFileSystem::Stat(const char* path, struct stat& status) { return ::stat(path, &status); }
int CRealFileSystem::LinkStat(const char* path, struct stat& status) {
  return ::lstat(path, &status);
}
int CRealFileSystem::Access(const char* path, int mode) { return ::access(path, mode); }
int CRealFileSystem::CreateExclusive(const char* path, mode_t mode) {
  return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
}
int CRealFileSystem::OpenForWriting(const char* path) {
  return ::open(path, O_WRONLY | O_CLOEXEC | O_NOCTTY);
}
int CRealFileSystem::FileStat(int fd, struct stat& status) { return ::fstat(fd, &status); }
int CRealFileSystem::ChangeOwner(int fd, uid_t owner, gid_t group) {
  return ::fchown(fd, owner, group);
}
int CRealFileSystem::ChangeMode(int fd, mode_t mode) { return ::fchmod(fd, mode); }
ssize_t CRealFileSystem::Write(int fd, const void* data, std::size_t size) {
  return ::write(fd, data, size);
}
int CRealFileSystem::Sync(int fd) { return ::fsync(fd); }
int CRealFileSystem::Close(int fd) { return ::close(fd); }
int CRealFileSystem::Rename(const char* from, const char* to) { return ::rename(from, to); }
int CRealFileSystem::Unlink(const char* path) { return ::unlink(path); }
int CRealFileSystem::OpenFolder(const char* path) {
  return ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}
int CRealFileSystem::SyncFolder(int fd) { return ::fsync(fd); }
int CRealFileSystem::CloseFolder(int fd) { return ::close(fd); }
