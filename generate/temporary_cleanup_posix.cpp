// The signal handler of the safe writer and what it needs, prepared before any signal can come.
#include "generate/temporary_cleanup_posix.h"

#include <limits.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kSignalCount = sizeof kSignals / sizeof kSignals[0];

std::mutex writerLock;
// Read by the handler: only lock-free atomics and a buffer filled before it is armed.
std::atomic<bool> armed{false};
static_assert(std::atomic<bool>::is_always_lock_free);
char temporaryPath[PATH_MAX];
struct sigaction previousActions[kSignalCount];
bool installed[kSignalCount];

sigset_t Signals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : kSignals) sigaddset(&set, signal);
  return set;
}

extern "C" void RemoveTemporaryAndResignal(int signal) {
  const int savedErrno = errno;
  if (armed.exchange(false)) ::unlink(temporaryPath);
  for (int i = 0; i < kSignalCount; ++i) {
    if (kSignals[i] == signal) ::sigaction(signal, &previousActions[i], nullptr);
  }
  // Held back until this handler returns, then handled as before we came.
  ::raise(signal);
  errno = savedErrno;
}

}  // namespace

CTemporaryCleanup::CTemporaryCleanup() : oneWriter_(writerLock) {
  const sigset_t signals = Signals();
  ::pthread_sigmask(SIG_BLOCK, &signals, &previousMask_);
  struct sigaction action {};
  action.sa_handler = RemoveTemporaryAndResignal;
  sigemptyset(&action.sa_mask);
  for (int i = 0; i < kSignalCount; ++i) {
    ::sigaction(kSignals[i], nullptr, &previousActions[i]);
    // An ignored signal (nohup) stays ignored.
    installed[i] = previousActions[i].sa_handler != SIG_IGN;
    if (installed[i]) ::sigaction(kSignals[i], &action, nullptr);
  }
}

CTemporaryCleanup::~CTemporaryCleanup() {
  Block();
  Forget();
  for (int i = 0; i < kSignalCount; ++i) {
    if (installed[i]) ::sigaction(kSignals[i], &previousActions[i], nullptr);
  }
  ::pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
}

void CTemporaryCleanup::Register(const char* path) {
  if (std::strlen(path) >= sizeof temporaryPath) return;
  std::strcpy(temporaryPath, path);
  armed = true;
}

void CTemporaryCleanup::Forget() { armed = false; }

void CTemporaryCleanup::Block() {
  const sigset_t signals = Signals();
  ::pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

void CTemporaryCleanup::Unblock() { ::pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr); }
