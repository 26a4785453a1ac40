// quillmoth-cli-midi: ports and receive, started by quillmoth-cli with its arguments.
#include "cli/midi_commands.h"
#include "midi/rtmidi_system.h"

int main(int argc, char** argv) {
  const Arguments args(argv + 1, argv + argc);
  CCommandLineSetup setup;
  setup.withMidi = true;
  setup.midiSystems = CRtMidiSystem::CompiledSystems();
  CCommandLine line;
  if (const auto status = ParseCommandLine(args, setup, line)) return *status;
  if (line.command == "ports" || line.command == "receive") return RunMidiCommand(line);
  return RunGenerateCommand(line);
}
