// What "no MIDI ports found" says about each system it tried: words, not the driver's messages.
#include "midi/midi_system_texts.h"

#include <gtest/gtest.h>

namespace {

TEST(MidiSystemTexts, NameEachSystemWhatWentWrongAndWhatToCheck) {
  const std::pair<const char*, const char*> cases[] = {
      {"alsa",
       "ALSA: its MIDI sequencer cannot be opened. Check that the snd-seq kernel module is loaded "
       "and that you may use /dev/snd/seq (usually as a member of the audio group)."},
      {"jack", "JACK: no JACK server is running. Start one, for example with QjackCtl."},
      {"winmm",
       "Windows MIDI: it cannot be opened. Check that the MIDI interface's driver is installed and "
       "that no other program holds the interface."},
      {"core", "CoreMIDI: it cannot be opened. Check the interface in Audio MIDI Setup."},
      {"web", "web: it cannot be opened."},
  };
  for (const auto& [system, text] : cases) EXPECT_EQ(UnavailableSystemText(system), text);
}

}  // namespace
