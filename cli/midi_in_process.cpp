// ports and receive in quillmoth-cli itself, where no helper is needed (Windows): the words are
// parsed again with the MIDI systems this build knows, as the helper parses them.
#include "cli/command_line.h"
#include "cli/midi_commands.h"
#include "midi/rtmidi_system.h"

namespace {

int RunInProcess(const char* command, const Arguments& args) {
  Arguments words = {command};
  words.insert(words.end(), args.begin(), args.end());
  CCommandLineSetup setup;
  setup.withMidi = true;
  setup.midiSystems = MidiSystemsKnownHere();
  CCommandLine line;
  if (const auto status = ParseCommandLine(words, setup, line)) return *status;
  return RunMidiCommand(line);
}

}  // namespace

std::optional<int> RunPorts(const Arguments& args) { return RunInProcess("ports", args); }
std::optional<int> RunReceive(const Arguments& args) { return RunInProcess("receive", args); }
std::vector<std::string> MidiSystemsKnownHere() { return CRtMidiSystem::CompiledSystems(); }
