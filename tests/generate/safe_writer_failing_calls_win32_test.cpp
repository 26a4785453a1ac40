// The Windows safe writer with each of its system calls failing once, and with console events
// (Ctrl+C, closing the console) arriving in the middle of a write.
#include "generate/safe_writer_win32.h"
// windows.h first
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "tests/support/test_files.h"

namespace {

enum class Call {
  OpenTarget,       // CreateFileW without access, to look at the target
  OpenForDelete,    // CreateFileW with delete access, to see that it may be replaced
  CreateTemporary,  // CreateFileW of the temporary
  GetFileType,
  GetFileInformationByHandle,
  WriteFile,
  FlushFileBuffers,
  CloseTemporary,
  ReplaceFileW,
  MoveFileExW,
};

const char* Name(Call call) {
  constexpr const char* kNames[] = {"CreateFileW of the target",
                                    "CreateFileW for delete access",
                                    "CreateFileW of the temporary",
                                    "GetFileType",
                                    "GetFileInformationByHandle",
                                    "WriteFile",
                                    "FlushFileBuffers",
                                    "CloseHandle of the temporary",
                                    "ReplaceFileW",
                                    "MoveFileExW"};
  return kNames[static_cast<int>(call)];
}

// The real calls, but `failing` answers `error` the first time it is made (a close still closes).
class CFailingFileSystem final : public CRealWin32FileSystem {
 public:
  CFailingFileSystem(Call failing, DWORD error) : failing_(failing), error_(error) {}
  int failures = 0;

  HANDLE CreateFileW(const wchar_t* path, DWORD access, DWORD share, DWORD disposition,
                     DWORD flags) override {
    const Call call = disposition == CREATE_NEW ? Call::CreateTemporary
                      : access == DELETE        ? Call::OpenForDelete
                                                : Call::OpenTarget;
    if (Fails(call)) return INVALID_HANDLE_VALUE;
    const HANDLE file = CRealWin32FileSystem::CreateFileW(path, access, share, disposition, flags);
    if (call == Call::CreateTemporary) temporary_ = file;
    return file;
  }
  DWORD GetFileType(HANDLE file) override {
    return Fails(Call::GetFileType) ? FILE_TYPE_UNKNOWN : CRealWin32FileSystem::GetFileType(file);
  }
  BOOL GetFileInformationByHandle(HANDLE file, BY_HANDLE_FILE_INFORMATION& info) override {
    return !Fails(Call::GetFileInformationByHandle) &&
           CRealWin32FileSystem::GetFileInformationByHandle(file, info);
  }
  BOOL WriteFile(HANDLE file, const void* data, DWORD size, DWORD& written) override {
    return !Fails(Call::WriteFile) && CRealWin32FileSystem::WriteFile(file, data, size, written);
  }
  BOOL FlushFileBuffers(HANDLE file) override {
    return !Fails(Call::FlushFileBuffers) && CRealWin32FileSystem::FlushFileBuffers(file);
  }
  BOOL CloseHandle(HANDLE handle) override {
    const BOOL closed = CRealWin32FileSystem::CloseHandle(handle);
    return handle == temporary_ && Fails(Call::CloseTemporary) ? FALSE : closed;
  }
  BOOL ReplaceFileW(const wchar_t* target, const wchar_t* replacement) override {
    return !Fails(Call::ReplaceFileW) && CRealWin32FileSystem::ReplaceFileW(target, replacement);
  }
  BOOL MoveFileExW(const wchar_t* from, const wchar_t* to, DWORD flags) override {
    return !Fails(Call::MoveFileExW) && CRealWin32FileSystem::MoveFileExW(from, to, flags);
  }

 private:
  bool Fails(Call call) {
    if (call != failing_ || failures > 0) return false;
    ++failures;
    ::SetLastError(error_);
    return true;
  }

  Call failing_;
  DWORD error_;
  HANDLE temporary_ = INVALID_HANDLE_VALUE;
};

struct CFailureCase {
  Call call;
  DWORD error;
  WriteOutcome outcome;
};

TEST(FailingWin32Call, LeavesTheOldFileAsItWasAndNoTemporary) {
  const CFailureCase cases[] = {
      {Call::OpenTarget, ERROR_ACCESS_DENIED, WriteOutcome::CannotCreate},
      {Call::OpenTarget, ERROR_SHARING_VIOLATION, WriteOutcome::CannotCreate},
      // A failed GetFileType answers as a device would: the file must not be written in place.
      {Call::GetFileType, ERROR_INVALID_HANDLE, WriteOutcome::CannotCreate},
      {Call::GetFileInformationByHandle, ERROR_IO_DEVICE, WriteOutcome::CannotCreate},
      {Call::OpenForDelete, ERROR_SHARING_VIOLATION, WriteOutcome::CannotCreate},
      {Call::CreateTemporary, ERROR_ACCESS_DENIED, WriteOutcome::CannotCreate},
      {Call::CreateTemporary, ERROR_DISK_FULL, WriteOutcome::CannotCreate},
      {Call::CreateTemporary, ERROR_PATH_NOT_FOUND, WriteOutcome::FolderMissing},
      {Call::CreateTemporary, ERROR_WRITE_PROTECT, WriteOutcome::ReadOnly},
      {Call::WriteFile, ERROR_DISK_FULL, WriteOutcome::WriteFailed},
      {Call::WriteFile, ERROR_HANDLE_DISK_FULL, WriteOutcome::WriteFailed},
      {Call::FlushFileBuffers, ERROR_IO_DEVICE, WriteOutcome::WriteFailed},
      {Call::CloseTemporary, ERROR_IO_DEVICE, WriteOutcome::WriteFailed},
      {Call::ReplaceFileW, ERROR_ACCESS_DENIED, WriteOutcome::WriteFailed},
      {Call::ReplaceFileW, ERROR_UNABLE_TO_REMOVE_REPLACED, WriteOutcome::WriteFailed},
  };
  const CTempFolder folder;
  const std::string path = folder.File("ms2000.txt");
  for (const CFailureCase& c : cases) {
    SCOPED_TRACE(testing::Message() << Name(c.call) << ": error " << c.error);
    WriteFile(path, "old");
    CFailingFileSystem system(c.call, c.error);
    EXPECT_EQ(WriteFileSafely(path, "new", system), c.outcome);
    EXPECT_EQ(system.failures, 1);
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(folder.EntryCount(), 1u);
  }
}

// ReplaceFileW may fail having moved nothing, or find the old file gone: the move finishes.
TEST(FailingWin32Call, AReplacementThatMovedNothingIsFinishedByTheMove) {
  const CTempFolder folder;
  const std::string path = folder.File("ms2000.ins");
  for (const DWORD error : {ERROR_UNABLE_TO_MOVE_REPLACEMENT, ERROR_FILE_NOT_FOUND}) {
    SCOPED_TRACE(testing::Message() << "error " << error);
    WriteFile(path, "old");
    CFailingFileSystem system(Call::ReplaceFileW, error);
    EXPECT_EQ(WriteFileSafely(path, "new", system), WriteOutcome::Written);
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_EQ(folder.EntryCount(), 1u);
  }
}

TEST(FailingWin32Call, ANewFileThatCannotBeMovedIntoPlaceLeavesNothing) {
  const CTempFolder folder;
  for (const Call call : {Call::CreateTemporary, Call::WriteFile, Call::MoveFileExW}) {
    SCOPED_TRACE(Name(call));
    CFailingFileSystem system(call, ERROR_ACCESS_DENIED);
    EXPECT_NE(WriteFileSafely(folder.File("new.txt"), "new", system), WriteOutcome::Written);
    EXPECT_EQ(system.failures, 1);
    EXPECT_EQ(folder.EntryCount(), 0u);
  }
}

// WriteFile may take less than it was given; the rest follows in further calls.
class CShortWrites final : public CRealWin32FileSystem {
 public:
  BOOL WriteFile(HANDLE file, const void* data, DWORD size, DWORD& written) override {
    ++calls;
    return CRealWin32FileSystem::WriteFile(file, data, std::min<DWORD>(size, 1000), written);
  }
  int calls = 0;
};

TEST(FailingWin32Call, ShortWritesStillWriteTheWholeFile) {
  const CTempFolder folder;
  const std::string path = folder.File("ms2000.txt");
  WriteFile(path, "old");
  const std::string content(4500, 'x');
  CShortWrites system;
  EXPECT_EQ(WriteFileSafely(path, content, system), WriteOutcome::Written);
  EXPECT_EQ(system.calls, 5);
  EXPECT_EQ(ReadFile(path), content);
}

// The real calls, but the console handler the writer adds is kept here instead of being given to
// the system (so that this test process is never ended), and `event` is delivered to it on a
// thread of its own, as the system does, during the first call of `during`.
class CConsoleEvent final : public CRealWin32FileSystem {
 public:
  CConsoleEvent(DWORD event, Call during) : event_(event), during_(during) {}
  ~CConsoleEvent() override { Join(); }

  BOOL SetConsoleCtrlHandler(PHANDLER_ROUTINE handler, BOOL add) override {
    (add ? added : removed) = handler;
    return TRUE;
  }
  BOOL WriteFile(HANDLE file, const void* data, DWORD size, DWORD& written) override {
    // The writer does not wait for the handler here, so neither does the system's call.
    if (During(Call::WriteFile)) Join();
    return CRealWin32FileSystem::WriteFile(file, data, size, written);
  }
  BOOL ReplaceFileW(const wchar_t* target, const wchar_t* replacement) override {
    // The handler must wait for the replacement to be done: given a moment, one that does not
    // would delete the temporary first.
    if (During(Call::ReplaceFileW)) {
      std::unique_lock<std::mutex> lock(mutex_);
      answered_.wait_for(lock, std::chrono::milliseconds(300), [this] { return done_; });
    }
    return CRealWin32FileSystem::ReplaceFileW(target, replacement);
  }

  void Join() {
    if (thread_.joinable()) thread_.join();
  }

  PHANDLER_ROUTINE added = nullptr;
  PHANDLER_ROUTINE removed = nullptr;
  BOOL answer = TRUE;

 private:
  bool During(Call call) {
    if (call != during_ || thread_.joinable() || added == nullptr) return false;
    thread_ = std::thread([this] {
      answer = added(event_);
      const std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
      answered_.notify_all();
    });
    return true;
  }

  DWORD event_;
  Call during_;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable answered_;
  bool done_ = false;
};

TEST(ConsoleEventDuringAWrite, BeforeTheReplacementRemovesTheTemporaryAndLetsTheProcessEnd) {
  const CTempFolder folder;
  const std::string path = folder.File("ms2000.txt");
  for (const DWORD event : {CTRL_C_EVENT, CTRL_CLOSE_EVENT}) {
    SCOPED_TRACE(testing::Message() << "event " << event);
    WriteFile(path, "old");
    CConsoleEvent system(event, Call::WriteFile);
    EXPECT_EQ(WriteFileSafely(path, "new", system), WriteOutcome::WriteFailed);
    ASSERT_NE(system.added, nullptr);
    EXPECT_EQ(system.removed, system.added);
    // Not handled: the handlers before it, by default the end of the process, come next.
    EXPECT_FALSE(system.answer);
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(folder.EntryCount(), 1u);
  }
}

TEST(ConsoleEventDuringAWrite, DuringTheReplacementWaitsForItAndLeavesOnlyTheNewFile) {
  const CTempFolder folder;
  const std::string path = folder.File("ms2000.txt");
  WriteFile(path, "old");
  CConsoleEvent system(CTRL_C_EVENT, Call::ReplaceFileW);
  EXPECT_EQ(WriteFileSafely(path, "new", system), WriteOutcome::Written);
  system.Join();
  EXPECT_FALSE(system.answer);
  EXPECT_EQ(ReadFile(path), "new");
  EXPECT_EQ(folder.EntryCount(), 1u);
}

}  // namespace
