// What ports and receive share: opening the MIDI system with the user's --api.
#pragma once

#include <algorithm>
#include <string>

#include "midi/rtmidi_system.h"

inline constexpr char kMsgNoMidiPorts[] = "no MIDI ports found";

// False with "no MIDI ports found" and the drivers' reasons when there is nothing to connect to.
inline bool OpenMidiSystem(CRtMidiSystem& system, const std::string& api, std::string& error) {
  std::string reason;
  const auto known = CRtMidiSystem::CompiledSystems();
  if (!api.empty() && std::find(known.begin(), known.end(), api) == known.end()) {
    std::string list;
    for (const auto& name : known) list += (list.empty() ? "" : ", ") + name;
    error = "unknown MIDI system \"" + api + "\": this build knows " + list;
    return false;
  }
  if (!system.Open(api, reason)) {
    error = std::string(kMsgNoMidiPorts) + " (" + reason + ")";
    return false;
  }
  if (system.InputNames().empty() && system.OutputNames().empty()) {
    error = std::string(kMsgNoMidiPorts) + " on " + system.Name() +
            ": connect the synth's MIDI interface, or start the program that provides the ports";
    return false;
  }
  return true;
}
