// Removes the safe writer's temporary when Ctrl+C, Ctrl+Break, closing the console, logging off
// or shutting down ends the process mid-write.
#pragma once

#include <mutex>
#include <string>

#include "generate/win32_file_system.h"

// While alive, a console handler of its own runs before the others: it deletes the registered
// temporary (gone once the writer's handle or the process is) and lets the handlers before it
// act, by default the end of the process. Constructed blocked, so that the temporary can be
// created and registered before the handler may look at it; while blocked, the handler waits.
// One writer at a time per process.
class CTemporaryCleanup {
 public:
  explicit CTemporaryCleanup(CWin32FileSystem& system);
  CTemporaryCleanup(const CTemporaryCleanup&) = delete;
  CTemporaryCleanup& operator=(const CTemporaryCleanup&) = delete;
  ~CTemporaryCleanup();

  // These three while blocked.
  void Register(const std::wstring& path);
  void Forget();
  // True once the handler ran: the registered temporary is deleted.
  bool Interrupted() const;

  void Block();
  void Unblock();

 private:
  std::lock_guard<std::mutex> oneWriter_;
  CWin32FileSystem& system_;
  bool blocked_ = false;
};
