// The system calls of the Windows safe writer, behind one small interface so that tests can fail
// any of them; the real calls by default.
#pragma once

// Included after other headers too, some of which define these already.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

class CWin32FileSystem {
 public:
  virtual ~CWin32FileSystem() = default;
  // Each answers as the call of its name, GetLastError() telling why it failed; the arguments the
  // writer never varies are left out.
  virtual HANDLE CreateFileW(const wchar_t* path, DWORD access, DWORD share, DWORD disposition,
                             DWORD flags) = 0;
  virtual DWORD GetFileType(HANDLE file) = 0;
  virtual BOOL GetFileInformationByHandle(HANDLE file, BY_HANDLE_FILE_INFORMATION& info) = 0;
  virtual BOOL WriteFile(HANDLE file, const void* data, DWORD size, DWORD& written) = 0;
  virtual BOOL FlushFileBuffers(HANDLE file) = 0;
  virtual BOOL CloseHandle(HANDLE handle) = 0;
  // Without a backup, ignoring merge errors.
  virtual BOOL ReplaceFileW(const wchar_t* target, const wchar_t* replacement) = 0;
  virtual BOOL MoveFileExW(const wchar_t* from, const wchar_t* to, DWORD flags) = 0;
  virtual BOOL DeleteFileW(const wchar_t* path) = 0;
  virtual BOOL SetConsoleCtrlHandler(PHANDLER_ROUTINE handler, BOOL add) = 0;
};

class CRealWin32FileSystem : public CWin32FileSystem {
 public:
  HANDLE CreateFileW(const wchar_t* path, DWORD access, DWORD share, DWORD disposition,
                     DWORD flags) override;
  DWORD GetFileType(HANDLE file) override;
  BOOL GetFileInformationByHandle(HANDLE file, BY_HANDLE_FILE_INFORMATION& info) override;
  BOOL WriteFile(HANDLE file, const void* data, DWORD size, DWORD& written) override;
  BOOL FlushFileBuffers(HANDLE file) override;
  BOOL CloseHandle(HANDLE handle) override;
  BOOL ReplaceFileW(const wchar_t* target, const wchar_t* replacement) override;
  BOOL MoveFileExW(const wchar_t* from, const wchar_t* to, DWORD flags) override;
  BOOL DeleteFileW(const wchar_t* path) override;
  BOOL SetConsoleCtrlHandler(PHANDLER_ROUTINE handler, BOOL add) override;
};
