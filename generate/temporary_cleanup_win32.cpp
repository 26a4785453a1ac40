// The console handler that removes the temporary, and what it shares with the writer.
#include "generate/temporary_cleanup_win32.h"

namespace {

// What the handler shares with the writer; outside the writer, since a handler may still be
// running when the writer is done.
struct CCleanupState {
  std::mutex access;  // held by the writer while blocked
  CWin32FileSystem* system = nullptr;
  std::wstring temporary;
  bool interrupted = false;
};

CCleanupState& State() {
  static CCleanupState state;
  return state;
}

std::mutex& OneWriter() {
  static std::mutex writers;
  return writers;
}

// On the thread the system starts for console events.
BOOL WINAPI RemoveTemporary(DWORD) {
  CCleanupState& state = State();
  const std::lock_guard<std::mutex> lock(state.access);
  state.interrupted = true;
  if (!state.temporary.empty() && state.system != nullptr) {
    state.system->DeleteFileW(state.temporary.c_str());
  }
  state.temporary.clear();
  return FALSE;
}

}  // namespace

CTemporaryCleanup::CTemporaryCleanup(CWin32FileSystem& system)
    : oneWriter_(OneWriter()), system_(system) {
  Block();
  State().system = &system_;
  State().interrupted = false;
  // Without the handler (no console, say) the write goes on as it would have.
  system_.SetConsoleCtrlHandler(RemoveTemporary, TRUE);
}

CTemporaryCleanup::~CTemporaryCleanup() {
  system_.SetConsoleCtrlHandler(RemoveTemporary, FALSE);
  if (!blocked_) Block();
  State().temporary.clear();
  State().system = nullptr;
  Unblock();
}

void CTemporaryCleanup::Register(const std::wstring& path) { State().temporary = path; }
void CTemporaryCleanup::Forget() { State().temporary.clear(); }
bool CTemporaryCleanup::Interrupted() const { return State().interrupted; }

void CTemporaryCleanup::Block() {
  State().access.lock();
  blocked_ = true;
}

void CTemporaryCleanup::Unblock() {
  blocked_ = false;
  State().access.unlock();
}
