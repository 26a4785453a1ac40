// A JACK server of the test's own on the dummy driver: no sound card, no realtime, a name
// of its own among the suites that run beside it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>

class CJackServer {
 public:
  CJackServer() = default;
  CJackServer(const CJackServer&) = delete;
  CJackServer& operator=(const CJackServer&) = delete;
  ~CJackServer();

  // Starts `jackd -n NAME -r -t TIMEOUT -d dummy` and waits until clients can connect; every JACK
  // client of this process and of the programs it starts then uses it. False with the reason and
  // the server's own output otherwise.
  bool Start(std::string& error);
  // Before Start(): how long the server waits on a client that does not answer (10 s by default),
  // which is also how long it takes to notice one that went while the server was frozen.
  void SetClientTimeout(std::chrono::milliseconds timeout) { clientTimeout_ = timeout; }
  void Stop();
  // Freezes the server (SIGSTOP) as a hung one: it keeps its clients but answers none of them.
  void Pause();
  void Resume();

 private:
  enum class Outcome { Started, NoSlot, Failed };
  static constexpr int kSlots = 8;
  bool LockSlot(int slot);
  void UnlockSlot();
  Outcome StartAs(const std::string& name, std::string& error);

  int slotLock_ = -1;
  std::string name_;
  std::string logPath_;
  pid_t pid_ = -1;
  std::chrono::milliseconds clientTimeout_{10000};
};
