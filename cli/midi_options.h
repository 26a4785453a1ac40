// What ports and receive share: opening the MIDI system with the user's --api, watched.
#pragma once

#include <string>

#include "cli/midi_watchdog.h"
#include "midi/open_midi_system.h"

// OpenMidiSystem(), with the process ended when the system does not answer in time.
inline bool OpenWatchedMidiSystem(CRtMidiSystem& system, const std::string& api,
                                  std::string& error) {
  const auto watchdog = WatchOpening(api);
  return OpenMidiSystem(system, api, error);
}
