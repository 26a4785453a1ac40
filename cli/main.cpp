// quillmoth-cli: the generate buttons for scripts and batch runs, and files for other hosts.
#include <csignal>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/system_arguments.h"

namespace {

int Run(const Arguments& args) {
  CCommandLineSetup setup;
#ifdef QUILLMOTH_HAVE_MIDI
  setup.withMidi = true;
  setup.midiSystems = MidiSystemsKnownHere();
#endif
  CCommandLine line;
  if (const auto status = ParseCommandLine(args, setup, line)) return *status;
#ifdef QUILLMOTH_HAVE_MIDI
  // The helper parses the same words again, with the MIDI systems it knows.
  const Arguments rest(args.begin() + 1, args.end());
  if (line.command == "ports") return RunPorts(rest).value_or(kUsage);
  if (line.command == "receive") return RunReceive(rest).value_or(kUsage);
#endif
  return RunGenerateCommand(line);
}

}  // namespace

int main(int argc, char** argv) {
#ifdef SIGXFSZ
  // Past a file-size limit, let the write fail and be reported instead of killing the process.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  UseUntranslatedOutput();
  return Run(SystemArguments(argc, argv));
}
