// The watchdog's thread: it waits for the call it guards, or ends the process.
#include "cli/midi_watchdog.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <utility>
#include <vector>

#include "cli/commands.h"
#include "midi/rtmidi_system.h"

std::string MidiSystemSilentText() {
  return "the MIDI system did not answer within " + std::to_string(kMidiOpenPatience.count()) +
         " seconds: its server (such as jackd) may be stopped or hung. Start it again, then try "
         "again";
}

std::optional<CMidiWatchdog> WatchOpening(const std::string& api) {
  const std::vector<std::string> systems = CRtMidiSystem::CompiledSystems();
  const bool mayBeJack = api.empty()
                             ? std::find(systems.begin(), systems.end(), "jack") != systems.end()
                             : api == "jack";
  if (!mayBeJack) return std::nullopt;
  return std::optional<CMidiWatchdog>(std::in_place, kMidiOpenPatience, kFailure,
                                      MidiSystemSilentText());
}

CMidiWatchdog::CMidiWatchdog(std::chrono::milliseconds patience, int status, std::string message)
    : thread_([this, patience, status, message = std::move(message)] {
        Watch(patience, status, message);
      }) {}

CMidiWatchdog::~CMidiWatchdog() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    done_ = true;
  }
  answered_.notify_one();
  thread_.join();
}

void CMidiWatchdog::Watch(std::chrono::milliseconds patience, int status,
                          const std::string& message) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (answered_.wait_for(lock, patience, [this] { return done_; })) return;
  // The guarded call still waits inside the MIDI library and touches neither stream. It may have
  // lent std::cerr to RtMidi's warnings, so the message goes out through C's stderr.
  std::cout.flush();
  if (!message.empty()) std::fprintf(stderr, "%s\n", message.c_str());
  std::fflush(nullptr);
  std::_Exit(status);
}
