// The real Windows calls.
#include "generate/win32_file_system.h"

HANDLE CRealWin32FileSystem::CreateFileW(const wchar_t* path, DWORD access, DWORD share,
                                         DWORD disposition, DWORD flags) {
  return ::CreateFileW(path, access, share, nullptr, disposition, flags, nullptr);
}
DWORD CRealWin32FileSystem::GetFileType(HANDLE file) { return ::GetFileType(file); }
BOOL CRealWin32FileSystem::GetFileInformationByHandle(HANDLE file,
                                                      BY_HANDLE_FILE_INFORMATION& info) {
  return ::GetFileInformationByHandle(file, &info);
}
BOOL CRealWin32FileSystem::WriteFile(HANDLE file, const void* data, DWORD size, DWORD& written) {
  return ::WriteFile(file, data, size, &written, nullptr);
}
BOOL CRealWin32FileSystem::FlushFileBuffers(HANDLE file) { return ::FlushFileBuffers(file); }
BOOL CRealWin32FileSystem::CloseHandle(HANDLE handle) { return ::CloseHandle(handle); }
BOOL CRealWin32FileSystem::ReplaceFileW(const wchar_t* target, const wchar_t* replacement) {
  return ::ReplaceFileW(target, replacement, nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                        nullptr);
}
BOOL CRealWin32FileSystem::MoveFileExW(const wchar_t* from, const wchar_t* to, DWORD flags) {
  return ::MoveFileExW(from, to, flags);
}
BOOL CRealWin32FileSystem::DeleteFileW(const wchar_t* path) { return ::DeleteFileW(path); }
BOOL CRealWin32FileSystem::SetConsoleCtrlHandler(PHANDLER_ROUTINE handler, BOOL add) {
  return ::SetConsoleCtrlHandler(handler, add);
}
