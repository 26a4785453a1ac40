// A build without JACK of its own: RtMidi's input serves every MIDI system.
#include "midi/jack_input.h"

std::unique_ptr<CMidiInput> OpenJackInput(const std::string&, const std::string&, std::string&) {
  return nullptr;
}
