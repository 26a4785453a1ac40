// quillmoth-cli-midi: ports and receive, started by quillmoth-cli with its arguments.
#include <iostream>

#include "cli/midi_commands.h"

int main(int argc, char** argv) {
  const Arguments args(argv + 1, argv + argc);
  std::optional<int> status;
  if (!args.empty() && args[0] == "ports") status = PortsCommand({args.begin() + 1, args.end()});
  if (!args.empty() && args[0] == "receive") {
    status = ReceiveCommand({args.begin() + 1, args.end()});
  }
  if (status) return *status;
  std::cerr << "Usage: quillmoth-cli ports [--api NAME]\n"
               "       quillmoth-cli receive [--in PORT] [--out PORT] [--channel 1-16]\n"
               "             [--kind programs|current|all] [--api NAME]\n"
               "             [--synth ms2000|microkorg] OUT.syx\n"
               "             [--then cubase|sonar|reabank|midnam SCRIPT]\n"
               "See quillmoth-cli --help.\n";
  return kUsage;
}
