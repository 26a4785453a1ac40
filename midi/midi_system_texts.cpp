// The texts for MIDI systems that cannot be opened.
#include "midi/midi_system_texts.h"

std::string UnavailableSystemText(const std::string& system) {
  if (system == "alsa") {
    return "ALSA: its MIDI sequencer cannot be opened. Check that the snd-seq kernel module is "
           "loaded and that you may use /dev/snd/seq (usually as a member of the audio group).";
  }
  if (system == "jack") {
    return "JACK: no JACK server is running. Start one, for example with QjackCtl.";
  }
  if (system == "winmm") {
    return "Windows MIDI: it cannot be opened. Check that the MIDI interface's driver is "
           "installed and that no other program holds the interface.";
  }
  if (system == "core") {
    return "CoreMIDI: it cannot be opened. Check the interface in Audio MIDI Setup.";
  }
  return system + ": it cannot be opened.";
}
