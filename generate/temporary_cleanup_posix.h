// Removes the safe writer's temporary when SIGINT, SIGTERM or SIGHUP ends the process mid-write.
#pragma once

#include <csignal>
#include <mutex>

// While alive, the three signals (those not ignored) remove the registered temporary and then
// act as they would have: end the process with the signal's status, or reach the handler that
// was there before. Constructed with the signals blocked in this thread, so that the temporary
// can be created and registered before any of them arrives. One writer at a time per process.
class CTemporaryCleanup {
 public:
  CTemporaryCleanup();
  CTemporaryCleanup(const CTemporaryCleanup&) = delete;
  CTemporaryCleanup& operator=(const CTemporaryCleanup&) = delete;
  // Puts the handlers back first and then the signal mask, so a signal held back meanwhile acts
  // only once the temporary is gone or renamed.
  ~CTemporaryCleanup();

  // With the signals blocked; a path longer than PATH_MAX names no file and is not kept.
  void Register(const char* path);
  void Forget();
  void Block();
  void Unblock();

 private:
  std::lock_guard<std::mutex> oneWriter_;
  sigset_t previousMask_{};
};
