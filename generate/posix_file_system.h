// The system calls of the POSIX safe writer, behind one small interface so that tests can fail
// any of them; the real calls by default.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

class CPosixFileSystem {
 public:
  virtual ~CPosixFileSystem() = default;
  // Each answers as the POSIX call it wraps: -1 with errno set when it fails.
  virtual int Stat(const char* path, struct stat& status) = 0;
  // lstat(): the link itself, not what it names.
  virtual int LinkStat(const char* path, struct stat& status) = 0;
  virtual int Access(const char* path, int mode) = 0;
  // open(O_WRONLY | O_CREAT | O_EXCL), for the temporary.
  virtual int CreateExclusive(const char* path, mode_t mode) = 0;
  // open(O_WRONLY) of an existing device or FIFO.
  virtual int OpenForWriting(const char* path) = 0;
  virtual int FileStat(int fd, struct stat& status) = 0;
  virtual int ChangeOwner(int fd, uid_t owner, gid_t group) = 0;
  virtual int ChangeMode(int fd, mode_t mode) = 0;
  virtual ssize_t Write(int fd, const void* data, std::size_t size) = 0;
  virtual int Sync(int fd) = 0;
  virtual int Close(int fd) = 0;
  virtual int Rename(const char* from, const char* to) = 0;
  virtual int Unlink(const char* path) = 0;
  // The folder's own calls, apart so that a test can fail them alone.
  virtual int OpenFolder(const char* path) = 0;
  virtual int SyncFolder(int fd) = 0;
  virtual int CloseFolder(int fd) = 0;
};

class CRealFileSystem : public CPosixFileSystem {
 public:
  int Stat(const char* path, struct stat& status) override;
  int LinkStat(const char* path, struct stat& status) override;
  int Access(const char* path, int mode) override;
  int CreateExclusive(const char* path, mode_t mode) override;
  int OpenForWriting(const char* path) override;
  int FileStat(int fd, struct stat& status) override;
  int ChangeOwner(int fd, uid_t owner, gid_t group) override;
  int ChangeMode(int fd, mode_t mode) override;
  ssize_t Write(int fd, const void* data, std::size_t size) override;
  int Sync(int fd) override;
  int Close(int fd) override;
  int Rename(const char* from, const char* to) override;
  int Unlink(const char* path) override;
  int OpenFolder(const char* path) override;
  int SyncFolder(int fd) override;
  int CloseFolder(int fd) override;
};
