// ports: the MIDI inputs and outputs receive can use, numbered as --in and --out take them.
#include <iostream>

#include "cli/midi_commands.h"
#include "cli/midi_options.h"
#include "midi/port_selection.h"
#include "midi/rtmidi_system.h"

int PortsCommand(CRtMidiSystem& system, const CCommandLine& line) {
  std::string error;
  if (!OpenMidiSystem(system, line.api, error)) {
    std::cerr << error << '\n';
    return kFailure;
  }
  std::cout << "MIDI system: " << system.Name() << '\n'
            << "Inputs (--in, where the synth's MIDI OUT arrives):\n"
            << NumberedPortList(system.InputNames())
            << "Outputs (--out, towards the synth's MIDI IN):\n"
            << NumberedPortList(system.OutputNames());
  std::cout.flush();
  return std::cout ? kSuccess : kFailure;
}
