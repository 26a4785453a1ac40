// Opening the MIDI system as ports, receive and the dialog do: the user's choice or the first
// system with ports, and the clear text when there are none.
#pragma once

#include <string>

#include "midi/rtmidi_system.h"

inline constexpr char kMsgNoMidiPorts[] = "no MIDI ports found";

// False with "no MIDI ports found" and, a line each, the systems tried and what to check, when
// there is nothing to connect to.
// `api` is one the build knows (the command line checked it) or empty.
inline bool OpenMidiSystem(CRtMidiSystem& system, const std::string& api, std::string& error) {
  std::string reason;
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
