// Windows file replacement: new temporary beside the target, checked writes, FlushFileBuffers,
// then ReplaceFileW, or MoveFileExW for a target that does not exist yet.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <utility>

#include "generate/safe_writer.h"
#include "generate/temporary_name.h"
#include "patchbank/native_path.h"

namespace {

namespace fs = std::filesystem;

// Owns a handle; Close() reports what a plain destructor would have to ignore.
class CFileHandle {
 public:
  explicit CFileHandle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
  CFileHandle(CFileHandle&& other) noexcept
      : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
  CFileHandle& operator=(CFileHandle&&) = delete;
  ~CFileHandle() {
    if (IsOpen()) ::CloseHandle(handle_);
  }
  bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return handle_; }
  bool Close() { return ::CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE)) != 0; }

 private:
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
bool CanReplace(const std::wstring& path, DWORD attributes) {
  if (attributes & FILE_ATTRIBUTE_READONLY) return false;  // replacing would sidestep it
  CFileHandle file(
      ::CreateFileW(path.c_str(), DELETE, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr));
  return file.IsOpen();
}

// Opened without any access, which works for files others hold open, folders and devices alike.
CTarget Inspect(const std::wstring& path) {
  CFileHandle file(::CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file.IsOpen()) {
    const DWORD error = ::GetLastError();
    const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    return {missing ? TargetKind::Missing : TargetKind::Unusable, false};
  }
  if (::GetFileType(file.Get()) != FILE_TYPE_DISK) return {TargetKind::Device, false};
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(file.Get(), &info)) return {TargetKind::Unusable, false};
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return {TargetKind::Folder, false};
  return {TargetKind::RegularFile, CanReplace(path, info.dwFileAttributes)};
}

bool WriteAll(HANDLE file, std::string_view content) {
  while (!content.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(content.size(), 1u << 30));
    DWORD written = 0;
    if (!::WriteFile(file, content.data(), chunk, &written, nullptr) || written == 0) return false;
    content.remove_prefix(written);
  }
  return true;
}

WriteOutcome WriteInPlace(const std::wstring& path, std::string_view content) {
  CFileHandle file(::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.IsOpen()) return WriteOutcome::CannotCreate;
  const bool written = WriteAll(file.Get(), content);
  return file.Close() && written ? WriteOutcome::Written : WriteOutcome::WriteFailed;
}

// Created new beside the target, so that the replacement stays on one volume.
CFileHandle CreateTemporary(const fs::path& target, std::wstring& temporaryPath) {
  std::random_device seed;
  std::mt19937 random(seed());
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(L".");
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporaryPath = (folder / fs::u8path(TemporaryName(target.filename().u8string(),
                                                       static_cast<unsigned>(random()))))
                        .native();
    CFileHandle file(::CreateFileW(temporaryPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.IsOpen() || ::GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return CFileHandle();
}

// ReplaceFileW keeps the old file's security, attributes and streams. Without a backup it may
// leave the old file gone and the new one under its temporary name, and the old file may have
// been removed meanwhile: in both cases the move finishes the job.
bool MoveIntoPlace(const std::wstring& temporaryPath, const std::wstring& target, bool replace) {
  if (replace && ::ReplaceFileW(target.c_str(), temporaryPath.c_str(), nullptr,
                                REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
    return true;
  }
  const DWORD error = ::GetLastError();
  if (replace && error != ERROR_UNABLE_TO_MOVE_REPLACEMENT && error != ERROR_FILE_NOT_FOUND) {
    return false;
  }
  return ::MoveFileExW(temporaryPath.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

}  // namespace

WriteOutcome WriteFileSafely(const std::string& path, std::string_view content) {
  const fs::path target = NativePath(path);
  // The temporary's name would fit, and the move would then fail with the new file written.
  if (!target.has_filename() || target.filename().native().size() > kLongestFileName) {
    return WriteOutcome::CannotCreate;
  }
  const CTarget existing = Inspect(target.native());
  switch (existing.kind) {
    case TargetKind::Device:
      return WriteInPlace(target.native(), content);
    case TargetKind::Folder:
    case TargetKind::Unusable:
      return WriteOutcome::CannotCreate;
    case TargetKind::RegularFile:
      if (!existing.replaceable) return WriteOutcome::CannotCreate;
      break;
    case TargetKind::Missing:
      break;
  }

  std::wstring temporaryPath;
  CFileHandle file = CreateTemporary(target, temporaryPath);
  if (!file.IsOpen()) {
    const DWORD error = ::GetLastError();
    if (error == ERROR_PATH_NOT_FOUND) return WriteOutcome::FolderMissing;
    if (error == ERROR_WRITE_PROTECT) return WriteOutcome::ReadOnly;
    return WriteOutcome::CannotCreate;
  }
  const bool written = WriteAll(file.Get(), content) && ::FlushFileBuffers(file.Get());
  if (!file.Close() || !written ||
      !MoveIntoPlace(temporaryPath, target.native(), existing.kind == TargetKind::RegularFile)) {
    ::DeleteFileW(temporaryPath.c_str());
    return WriteOutcome::WriteFailed;
  }
  return WriteOutcome::Written;
}
