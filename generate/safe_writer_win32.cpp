// Windows file replacement: new temporary beside the target, checked writes, FlushFileBuffers,
// then ReplaceFileW, or MoveFileExW for a target that does not exist yet.
#include "generate/safe_writer_win32.h"

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <utility>

#include "generate/temporary_cleanup_win32.h"
#include "generate/temporary_name.h"
#include "patchbank/native_path.h"

namespace {

namespace fs = std::filesystem;

// Owns a handle; Close() reports what a plain destructor would have to ignore.
class CFileHandle {
 public:
  CFileHandle(CWin32FileSystem& system, HANDLE handle) : system_(system), handle_(handle) {}
  CFileHandle(CFileHandle&& other) noexcept
      : system_(other.system_), handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
  CFileHandle& operator=(CFileHandle&&) = delete;
  ~CFileHandle() {
    if (IsOpen()) system_.CloseHandle(handle_);
  }
  bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return handle_; }
  bool Close() { return system_.CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE)) != 0; }

 private:
  CWin32FileSystem& system_;
  HANDLE handle_;
};

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

enum class TargetKind { Missing, RegularFile, Folder, Device, Unusable };

struct CTarget {
  TargetKind kind;
  bool replaceable;
};

// Replacing needs delete access, which a program holding the file open may not share; finding out
// now leaves nothing to clean up (a failing ReplaceFileW may leave a file of its own behind).
bool CanReplace(CWin32FileSystem& system, const std::wstring& path, DWORD attributes) {
  if (attributes & FILE_ATTRIBUTE_READONLY) return false;  // replacing would sidestep it
  CFileHandle file(system, system.CreateFileW(path.c_str(), DELETE, kShareAll, OPEN_EXISTING, 0));
  return file.IsOpen();
}

// Opened without any access, which works for files others hold open, folders and devices alike.
CTarget Inspect(CWin32FileSystem& system, const std::wstring& path) {
  CFileHandle file(system, system.CreateFileW(path.c_str(), 0, kShareAll, OPEN_EXISTING,
                                              FILE_FLAG_BACKUP_SEMANTICS));
  if (!file.IsOpen()) {
    const DWORD error = ::GetLastError();
    const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    return {missing ? TargetKind::Missing : TargetKind::Unusable, false};
  }
  const DWORD type = system.GetFileType(file.Get());
  // FILE_TYPE_UNKNOWN is also the answer of a call that failed: nothing to write in place.
  if (type == FILE_TYPE_UNKNOWN && ::GetLastError() != NO_ERROR) {
    return {TargetKind::Unusable, false};
  }
  if (type != FILE_TYPE_DISK) return {TargetKind::Device, false};
  BY_HANDLE_FILE_INFORMATION info{};
  if (!system.GetFileInformationByHandle(file.Get(), info)) return {TargetKind::Unusable, false};
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return {TargetKind::Folder, false};
  return {TargetKind::RegularFile, CanReplace(system, path, info.dwFileAttributes)};
}

bool WriteAll(CWin32FileSystem& system, HANDLE file, std::string_view content) {
  while (!content.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(content.size(), 1u << 30));
    DWORD written = 0;
    if (!system.WriteFile(file, content.data(), chunk, written) || written == 0) return false;
    content.remove_prefix(written);
  }
  return true;
}

WriteOutcome WriteInPlace(CWin32FileSystem& system, const std::wstring& path,
                          std::string_view content) {
  CFileHandle file(
      system, system.CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL));
  if (!file.IsOpen()) return WriteOutcome::CannotCreate;
  const bool written = WriteAll(system, file.Get(), content);
  return file.Close() && written ? WriteOutcome::Written : WriteOutcome::WriteFailed;
}

// Created new beside the target, so that the replacement stays on one volume. Shared for
// deleting only: the console handler may delete it while it is open.
CFileHandle CreateTemporary(CWin32FileSystem& system, const fs::path& target,
                            std::wstring& temporaryPath) {
  std::random_device seed;
  std::mt19937 random(seed());
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(L".");
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporaryPath = (folder / fs::u8path(TemporaryName(target.filename().u8string(),
                                                       static_cast<unsigned>(random()))))
                        .native();
    CFileHandle file(system,
                     system.CreateFileW(temporaryPath.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE,
                                        CREATE_NEW, FILE_ATTRIBUTE_NORMAL));
    if (file.IsOpen() || ::GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return CFileHandle(system, INVALID_HANDLE_VALUE);
}

// Wine's ReplaceFileW refuses a relative target (ERROR_DIRECTORY), so the moves take whole paths.
std::wstring Whole(const fs::path& path) {
  std::error_code error;
  const fs::path whole = fs::absolute(path, error);
  return error ? path.native() : whole.native();
}

// ReplaceFileW keeps the old file's security, attributes and streams. Without a backup it may
// leave the old file gone and the new one under its temporary name, and the old file may have
// been removed meanwhile: in both cases the move finishes the job.
bool MoveIntoPlace(CWin32FileSystem& system, const std::wstring& temporaryPath,
                   const fs::path& targetPath, bool replace) {
  const std::wstring temporary = Whole(temporaryPath);
  const std::wstring target = Whole(targetPath);
  if (replace && system.ReplaceFileW(target.c_str(), temporary.c_str())) return true;
  const DWORD error = ::GetLastError();
  if (replace && error != ERROR_UNABLE_TO_MOVE_REPLACEMENT && error != ERROR_FILE_NOT_FOUND) {
    return false;
  }
  return system.MoveFileExW(temporary.c_str(), target.c_str(),
                            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

}  // namespace

WriteOutcome WriteFileSafely(const std::string& path, std::string_view content,
                             CWin32FileSystem& system) {
  const fs::path target = NativePath(path);
  // The temporary's name would fit, and the move would then fail with the new file written.
  if (!target.has_filename() || target.filename().native().size() > kLongestFileName) {
    return WriteOutcome::CannotCreate;
  }
  const CTarget existing = Inspect(system, target.native());
  switch (existing.kind) {
    case TargetKind::Device:
      return WriteInPlace(system, target.native(), content);
    case TargetKind::Folder:
    case TargetKind::Unusable:
      return WriteOutcome::CannotCreate;
    case TargetKind::RegularFile:
      if (!existing.replaceable) return WriteOutcome::CannotCreate;
      break;
    case TargetKind::Missing:
      break;
  }

  CTemporaryCleanup cleanup(system);
  std::wstring temporaryPath;
  CFileHandle file = CreateTemporary(system, target, temporaryPath);
  if (!file.IsOpen()) {
    const DWORD error = ::GetLastError();
    if (error == ERROR_PATH_NOT_FOUND) return WriteOutcome::FolderMissing;
    if (error == ERROR_WRITE_PROTECT) return WriteOutcome::ReadOnly;
    return WriteOutcome::CannotCreate;
  }
  cleanup.Register(temporaryPath);
  cleanup.Unblock();
  const bool written = WriteAll(system, file.Get(), content) && system.FlushFileBuffers(file.Get());
  const bool closed = file.Close();
  cleanup.Block();
  // Once interrupted, the temporary is deleted and the process about to end.
  if (cleanup.Interrupted()) return WriteOutcome::WriteFailed;
  if (!closed || !written ||
      !MoveIntoPlace(system, temporaryPath, target, existing.kind == TargetKind::RegularFile)) {
    system.DeleteFileW(temporaryPath.c_str());
    return WriteOutcome::WriteFailed;
  }
  cleanup.Forget();
  return WriteOutcome::Written;
}

WriteOutcome WriteFileSafely(const std::string& path, std::string_view content) {
  CRealWin32FileSystem system;
  return WriteFileSafely(path, content, system);
}
