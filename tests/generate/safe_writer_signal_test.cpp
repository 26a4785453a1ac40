// Signals that arrive during a write, raised from inside it through the file system seam: the
// temporary goes, and whatever the process had set up for the signal still happens.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "generate/safe_writer_posix.h"
#include "tests/support/test_files.h"

namespace {

// The real calls; the first write raises `signal` first.
class CSignalOnWrite final : public CRealFileSystem {
 public:
  explicit CSignalOnWrite(int signal) : signal_(signal) {}
  ssize_t Write(int fd, const void* data, std::size_t size) override {
    if (!raised_) {
      raised_ = true;
      std::raise(signal_);
    }
    return CRealFileSystem::Write(fd, data, size);
  }

 private:
  int signal_;
  bool raised_ = false;
};

volatile std::sig_atomic_t handled = 0;
extern "C" void CountSignal(int) { handled = handled + 1; }

// Sets the disposition of `signal` for the scope.
class CScopedDisposition {
 public:
  CScopedDisposition(int signal, void (*handler)(int)) : signal_(signal) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, &previous_);
  }
  CScopedDisposition(const CScopedDisposition&) = delete;
  CScopedDisposition& operator=(const CScopedDisposition&) = delete;
  ~CScopedDisposition() { ::sigaction(signal_, &previous_, nullptr); }

 private:
  int signal_;
  struct sigaction previous_ {};
};

void (*HandlerOf(int signal))(int) {
  struct sigaction current {};
  ::sigaction(signal, nullptr, &current);
  return current.sa_handler;
}

TEST(SafeWriterSignals, RemoveTheTemporaryAndReachTheHandlerThatWasThere) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    const CTempFolder folder;
    const std::string path = folder.File("ms2000.txt");
    WriteFile(path, "old");
    const CScopedDisposition counting(signal, CountSignal);
    handled = 0;
    CSignalOnWrite system(signal);
    // The program's own handler let it go on, but the temporary is gone: nothing is replaced.
    EXPECT_EQ(WriteFileSafely(path, "new", system), WriteOutcome::WriteFailed);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(folder.EntryCount(), 1u);
    EXPECT_EQ(HandlerOf(signal), &CountSignal);
  }
}

TEST(SafeWriterSignals, AnIgnoredSignalStaysIgnored) {
  // As under nohup.
  const CScopedDisposition ignored(SIGHUP, SIG_IGN);
  const CTempFolder folder;
  const std::string path = folder.File("ms2000.txt");
  WriteFile(path, "old");
  CSignalOnWrite system(SIGHUP);
  EXPECT_EQ(WriteFileSafely(path, "new", system), WriteOutcome::Written);
  EXPECT_EQ(ReadFile(path), "new");
  EXPECT_EQ(folder.EntryCount(), 1u);
  EXPECT_EQ(HandlerOf(SIGHUP), SIG_IGN);
}

}  // namespace
