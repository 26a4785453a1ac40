// quillmoth-cli: the generate buttons for scripts and batch runs, and files for other hosts.
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

#include "cli/commands.h"
#include "cli/system_arguments.h"
#include "quillmoth_version.h"

namespace {

const CCommand kCommands[] = {
    {"cubase", "SYSEX SCRIPT", "write a Cubase patch-name script", RunCubase},
    {"sonar", "SYSEX SCRIPT", "write a Sonar instrument definition", RunSonar},
    {"reabank", "SYSEX OUT", "write a REAPER bank/program file", RunReaBank},
    {"midnam", "SYSEX OUT [--model NAME]", "write a MIDI Name Document", RunMidnam},
    {"names", "SYSEX [--format text|json|csv]", "list the 128 programs", RunNames},
#ifdef QUILLMOTH_HAVE_MIDI
    {"ports", "[--api NAME]", "list the MIDI inputs and outputs", RunPorts},
    {"receive", "[OPTIONS] OUT.syx", "ask the synth for a dump over MIDI and save it", RunReceive},
#endif
};

constexpr char kHelpText[] =
    "Reads a Korg MS2000 program dump (.syx: a current program, program or all-data dump)\n"
    "and writes the patch-name file a sequencer loads to show the 128 programs by name.\n"
    "Paths are used exactly as given; \"-\" as the output path writes to standard output.\n"
    "The paths the dialog remembers are not changed.\n"
    "\n"
    "reabank: for REAPER's ReaControlMIDI (bank/program file); the MS2000 needs no bank\n"
    "select, so turn it off where REAPER offers that. midnam: for Ardour (patchfiles folder),\n"
    "Qtractor (View > Instruments > Import), Pro Tools (MIDI Patch Names folder) and other\n"
    "hosts that read MIDI Name Documents; --model NAME (default MS2000) names the device, so\n"
    "that Ardour can load the files of two dumps side by side.\n"
    "names: LABEL NAME lines (text, the default), a JSON array or CSV with a header row.\n"
    "The text list also serves Logic users: paste it into the multi-instrument window.\n"
    "\n"
    "Exit status: 0 on success, 1 when the dump cannot be read or the file cannot be\n"
    "written (the reason is printed on stderr), 2 for a usage error.\n";

#ifdef QUILLMOTH_HAVE_MIDI
constexpr char kMidiHelpText[] =
    "\n"
    "ports lists the MIDI inputs and outputs, numbered. receive sends the synth a dump\n"
    "request, records the answer, checks it and saves it as OUT.syx; nothing is written\n"
    "unless a complete dump of the requested kind arrived. Its OPTIONS:\n"
    "  --in PORT        where the synth's MIDI OUT arrives: a number from ports, or a part\n"
    "                   of the name (needed when there are several inputs)\n"
    "  --out PORT       towards the synth's MIDI IN, chosen the same way\n"
    "  --channel 1-16   the synth's global MIDI channel (default 1)\n"
    "  --kind KIND      programs (the 128 programs, default), current (the program being\n"
    "                   edited) or all (programs and global settings)\n"
    "  --then FORMAT SCRIPT  then write the patch-name file from OUT.syx, as the command\n"
    "                   FORMAT does: cubase, sonar, reabank or midnam\n"
    "  --api NAME       the MIDI system, e.g. alsa or jack (default: the first with ports)\n"
    "The synth answers only on its global channel with its MIDI filter SystemEx set to\n"
    "ENA. receive gives up 5 s after the request without an answer (plus the dump's\n"
    "transfer time at MIDI speed, since the MIDI system hands over the dump only once it is\n"
    "complete) and 3 s after the last byte. Exit status 1 names the reason: no ports, a\n"
    "port not found, no complete answer, a refusal, a broken answer.\n";
#endif

void PrintUsage(std::ostream& out) {
  const char* lead = "Usage:";
  for (const CCommand& command : kCommands) {
    const std::string invocation =
        std::string("quillmoth-cli ") + command.name + " " + command.synopsis;
    char line[160];
    std::snprintf(line, sizeof line, "%-6s %-50s %s\n", lead, invocation.c_str(), command.summary);
    out << line;
    lead = "";
  }
  out << "       quillmoth-cli --help | --version\n";
}

int Run(const Arguments& args) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    PrintUsage(std::cout);
    std::cout << '\n' << kHelpText;
#ifdef QUILLMOTH_HAVE_MIDI
    std::cout << kMidiHelpText;
#endif
    return kSuccess;
  }
  if (args.size() == 1 && args[0] == "--version") {
    std::cout << "quillmoth-cli " << kQuillmothVersion << '\n';
    return kSuccess;
  }
  for (const CCommand& command : kCommands) {
    if (args.empty() || args[0] != command.name) continue;
    if (const auto status = command.run(Arguments(args.begin() + 1, args.end()))) return *status;
    break;
  }
  PrintUsage(std::cerr);
  return kUsage;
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
