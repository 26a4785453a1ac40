// The steady clock the receiver waits on outside tests.
#include <thread>

#include "midi/midi_port.h"

std::chrono::milliseconds CSystemClock::Now() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
}

void CSystemClock::SleepFor(std::chrono::milliseconds duration) {
  std::this_thread::sleep_for(duration);
}
