// What ports and receive share: opening the MIDI system with the user's --api.
#pragma once

#include <string>

#include "cli/midi_watchdog.h"
#include "midi/rtmidi_system.h"

inline constexpr char kMsgNoMidiPorts[] = "no MIDI ports found";

// False with "no MIDI ports found" and, a line each, the systems tried and what to check, when
// there is nothing to connect to.
// `api` is one the build knows (the command line checked it) or empty.
inline bool OpenMidiSystem(CRtMidiSystem& system, const std::string& api, std::string& error) {
  std::string reason;
  const auto watchdog = WatchOpening(api);
  if (!system.Open(api, reason)) {
    error = std::string(kMsgNoMidiPorts) + ". Tried\n  " + reason;
    return false;
  }
  if (system.InputNames().empty() && system.OutputNames().empty()) {
    error = std::string(kMsgNoMidiPorts) + " on " + system.Name() +
            ": connect the synth's MIDI interface, or start the program that provides the ports";
    return false;
  }
  return true;
}
