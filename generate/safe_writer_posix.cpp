// POSIX file replacement: exclusive temporary, checked writes, fsync, rename, fsync of the folder.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>

#include "generate/safe_writer.h"

namespace {

namespace fs = std::filesystem;

// Owns a descriptor; Close() reports what a plain destructor would have to ignore.
class CFileDescriptor {
 public:
  explicit CFileDescriptor(int fd = -1) : fd_(fd) {}
  CFileDescriptor(CFileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  CFileDescriptor& operator=(CFileDescriptor&&) = delete;
  ~CFileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool IsOpen() const { return fd_ >= 0; }
  int Get() const { return fd_; }
  bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Follows symbolic links, dangling ones included, so that the file they name is the one replaced.
fs::path ResolveLinks(fs::path path) {
  std::error_code error;
  for (int hops = 0; hops < 40 && fs::is_symlink(path, error); ++hops) {
    const fs::path target = fs::read_symlink(path, error);
    if (error) break;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return path;
}

WriteOutcome WriteInPlace(const std::string& path, std::string_view content) {
  CFileDescriptor file(::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
  if (!file.IsOpen()) return WriteOutcome::CannotCreate;
  const bool written = WriteAll(file.Get(), content);
  return file.Close() && written ? WriteOutcome::Written : WriteOutcome::WriteFailed;
}

// Created exclusively beside the target, so the final rename stays on one filesystem.
CFileDescriptor CreateTemporary(const fs::path& target, fs::path& temporaryPath) {
  std::random_device seed;
  std::mt19937 random(seed());
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporaryPath = folder / ("." + target.filename().string() + "." +
                              std::to_string(random() % 1000000) + ".tmp");
    CFileDescriptor file(
        ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (file.IsOpen() || errno != EEXIST) return file;
  }
  return CFileDescriptor();
}

bool SyncFolder(const fs::path& target) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  CFileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return directory.IsOpen() && ::fsync(directory.Get()) == 0 && directory.Close();
}

}  // namespace

WriteOutcome WriteFileSafely(const std::string& path, std::string_view content) {
  struct stat existing {};
  const bool exists = ::stat(path.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) return WriteOutcome::CannotCreate;
  if (exists && !S_ISREG(existing.st_mode)) return WriteInPlace(path, content);
  // Replacing a file we may not write would sidestep its permissions.
  if (exists && ::access(path.c_str(), W_OK) != 0) return WriteOutcome::CannotCreate;

  const fs::path target = ResolveLinks(path);
  if (!target.has_filename()) return WriteOutcome::CannotCreate;
  fs::path temporaryPath;
  CFileDescriptor file = CreateTemporary(target, temporaryPath);
  if (!file.IsOpen()) return WriteOutcome::CannotCreate;

  const bool keptMode = !exists || ::fchmod(file.Get(), existing.st_mode & 07777) == 0;
  const bool written = keptMode && WriteAll(file.Get(), content) && ::fsync(file.Get()) == 0;
  if (!file.Close() || !written || ::rename(temporaryPath.c_str(), target.c_str()) != 0) {
    ::unlink(temporaryPath.c_str());
    return WriteOutcome::WriteFailed;
  }
  // The rename is durable only once the folder entry is; the new content is complete either way.
  SyncFolder(target);
  return WriteOutcome::Written;
}
