// Ends the process when the MIDI system does not answer in time: libjack waits without end on a
// JACK server that is stopped or hung, when a client opens as when it closes.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

// How long opening the system and its ports may take, and the text for when it takes longer.
inline constexpr std::chrono::seconds kMidiOpenPatience{5};
std::string MidiSystemSilentText();
// Closing comes once everything is printed and saved: a slow close costs nothing but the wait.
inline constexpr std::chrono::seconds kMidiClosePatience{2};

class CMidiWatchdog {
 public:
  // Unless destroyed within `patience`: standard output flushed, `message` (if not empty) as a
  // line on standard error, and the process ends with `status` at once.
  CMidiWatchdog(std::chrono::milliseconds patience, int status, std::string message);
  CMidiWatchdog(const CMidiWatchdog&) = delete;
  CMidiWatchdog& operator=(const CMidiWatchdog&) = delete;
  ~CMidiWatchdog();

 private:
  void Watch(std::chrono::milliseconds patience, int status, const std::string& message);

  std::mutex mutex_;
  std::condition_variable answered_;
  bool done_ = false;
  std::thread thread_;
};

// A watchdog over opening `api` (empty: whichever the build finds) and its ports, with the text
// above and status 1; none where that cannot be JACK, whose calls wait without end on a stopped
// server. ALSA and WinMM answer from the kernel or Windows itself, and Wine may take its time.
std::optional<CMidiWatchdog> WatchOpening(const std::string& api);
