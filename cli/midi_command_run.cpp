// ports and receive on their own MIDI system, which must not hold the process once they are done.
#include <memory>

#include "cli/midi_commands.h"
#include "cli/midi_watchdog.h"
#include "midi/rtmidi_system.h"

int RunMidiCommand(const CCommandLine& line) {
  auto system = std::make_unique<CRtMidiSystem>();
  const int status =
      line.command == "ports" ? PortsCommand(*system, line) : ReceiveCommand(*system, line);
  // The verdict is printed and the files are saved: nothing of ours waits on the server now.
  const CMidiWatchdog closing(kMidiClosePatience, status, {});
  system.reset();
  return status;
}
