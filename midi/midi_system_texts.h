// Why a MIDI system could not be opened, in a musician's words rather than the driver's.
#pragma once

#include <string>

// `system` is RtMidi's short name ("alsa", "jack", "winmm", "core"). The text names the system,
// what went wrong and what to check: "JACK: no JACK server is running. Start one, ...".
std::string UnavailableSystemText(const std::string& system);
