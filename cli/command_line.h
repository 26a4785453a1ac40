// The command line of quillmoth-cli and of its MIDI helper, one definition for both: the writing
// commands come from the table of formats, then names, ports and receive.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "generate/midnam_writer.h"

// What the user asked for, the values as given.
struct CCommandLine {
  std::string command;  // a writing command of the table, "names", "ports" or "receive"
  std::string sysexPath;
  std::string outPath;              // the writing commands' output; receive's OUT.syx
  std::string listFormat = "text";  // names --format
  // --synth of the writing commands, names and receive: empty without it (the MS2000's labels,
  // or for receive --then those of the synth that answers).
  std::string synth;
  std::string midnamModel;  // midnam --model; empty for the synth's own
  bool verbose = false;     // the writing commands and names: say which message was read
  // ports and receive
  std::string api;
  std::string input;
  std::string output;
  int channel = 1;  // 1-16, as the user counts
  std::string kind = "programs";
  std::string thenFormat;  // --then FORMAT SCRIPT, empty without it
  std::string thenPath;
};

struct CCommandLineSetup {
  bool withMidi = false;  // ports and receive are offered
  // The MIDI systems --api may name; empty when the caller cannot know them (quillmoth-cli, which
  // leaves that check to the helper).
  std::vector<std::string> midiSystems;
};

// Parses `args` (the words after the program's name) into `line`. Empty when a command is to be
// run; otherwise the exit status once the help or version was printed (0, or 1 when standard
// output would not take it) or the usage error was named on stderr (2).
std::optional<int> ParseCommandLine(const Arguments& args, const CCommandLineSetup& setup,
                                    CCommandLine& line);
