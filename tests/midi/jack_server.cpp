// Starting, probing and stopping the test's JACK server.
#include "tests/midi/jack_server.h"

#include <fcntl.h>
#include <jack/jack.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "tests/support/test_files.h"

namespace {

bool CanConnect(const std::string& name) {
  jack_status_t status;
  jack_client_t* client = jack_client_open(
      "quillmoth-probe", static_cast<jack_options_t>(JackNoStartServer | JackServerName), &status,
      name.c_str());
  if (client == nullptr) return false;
  jack_client_close(client);
  return true;
}

}  // namespace

CJackServer::~CJackServer() { Stop(); }

bool CJackServer::Start(std::string& error) {
  jack_set_error_function([](const char*) {});
  jack_set_info_function([](const char*) {});
  for (int round = 0; round < 600; ++round) {
    for (int slot = 0; slot < kSlots; ++slot) {
      if (!LockSlot(slot)) continue;
      switch (StartAs("quillmoth-test-" + std::to_string(slot), error)) {
        case Outcome::Started:
          return true;
        case Outcome::Failed:
          UnlockSlot();
          return false;
        case Outcome::NoSlot:
          UnlockSlot();
          break;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  error = "no JACK server slot came free: " + error;
  return false;
}

// JACK keeps eight server slots per machine, and a server that died without closing (a killed
// test) holds its slot until a server of the same name takes it back. So the tests name their
// servers from a pool of eight, one lock file each, held for the server's life: suites running
// side by side never share a name, and a killed suite's slot is reused by the next.
bool CJackServer::LockSlot(int slot) {
  const std::string path = "/tmp/quillmoth-jack-slot-" + std::to_string(slot) + ".lock";
  slotLock_ = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
  if (slotLock_ >= 0 && flock(slotLock_, LOCK_EX | LOCK_NB) == 0) return true;
  UnlockSlot();
  return false;
}

void CJackServer::UnlockSlot() {
  if (slotLock_ >= 0) close(slotLock_);
  slotLock_ = -1;
}

CJackServer::Outcome CJackServer::StartAs(const std::string& name, std::string& error) {
  name_ = name;
  logPath_ = "/tmp/" + name_ + ".log";
  // Clients find the server by this name; none may start a server of its own.
  setenv("JACK_DEFAULT_SERVER", name_.c_str(), 1);
  setenv("JACK_NO_START_SERVER", "1", 1);

  pid_ = fork();
  if (pid_ == 0) {
    // The server goes when the test goes, even when the test crashes.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int log = open(logPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(log, STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
    // Without a session bus there is no sound card to reserve, and none is needed.
    setenv("JACK_NO_AUDIO_RESERVATION", "1", 1);
    // A loaded test machine is slow to answer: a long client timeout keeps clients connected.
    const std::string timeout = std::to_string(clientTimeout_.count());
    execlp("jackd", "jackd", "-n", name_.c_str(), "-r", "-t", timeout.c_str(), "-d", "dummy",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  if (pid_ < 0) {
    error = "could not start jackd";
    return Outcome::Failed;
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (CanConnect(name_)) return Outcome::Started;
    int status;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      const std::string log = ReadFile(logPath_);
      unlink(logPath_.c_str());
      error = "jackd (from the Debian package jackd2) ended at once: " + log;
      // "Too many servers already active": other servers hold every slot for now.
      return log.find("already active") != std::string::npos ? Outcome::NoSlot : Outcome::Failed;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  error = "jackd did not accept clients within 10 s: " + ReadFile(logPath_);
  Stop();
  return Outcome::Failed;
}

void CJackServer::Pause() {
  if (pid_ > 0) kill(pid_, SIGSTOP);
}

void CJackServer::Resume() {
  if (pid_ > 0) kill(pid_, SIGCONT);
}

void CJackServer::Stop() {
  if (pid_ > 0) {
    // A frozen server would hold SIGTERM until it runs again.
    Resume();
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    unlink(logPath_.c_str());
  }
  UnlockSlot();
}
