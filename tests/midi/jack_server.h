// A JACK server of the test's own on the dummy driver: no sound card, no realtime, a name
// of its own among the suites that run beside it.
#pragma once

#include <sys/types.h>

#include <string>

class CJackServer {
 public:
  CJackServer() = default;
  CJackServer(const CJackServer&) = delete;
  CJackServer& operator=(const CJackServer&) = delete;
  ~CJackServer();

  // Starts `jackd -n NAME -r -t 10000 -d dummy` and waits until clients can connect; every JACK
  // client of this process and of the programs it starts then uses it. False with the reason and
  // the server's own output otherwise.
  bool Start(std::string& error);
  void Stop();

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
};
