// The writing commands and names: the one generation function, with standard output for "-".
#include <iostream>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "cli/terminal_host.h"
#include "generate/generate_command.h"

int RunGenerateCommand(const CCommandLine& line) {
  const bool list = line.command == "names";
  CGenerationRequest request;
  // A file format's command is its name; names chooses among the lists.
  request.format = FindFormat(list ? line.listFormat : line.command);
  request.render.sysexPath = line.sysexPath;
  // The command line allowed only a synth's name, or none.
  request.render.synth = SynthModelNamed(line.synth).value_or(CSynthModel());
  request.render.midnamModel = line.midnamModel;
  request.outPath = list ? kStandardOutput : line.outPath;
  request.standardOutput = WriteStandardOutput;
  if (line.verbose) {
    request.dumpRead = [](const std::string& text) { std::cerr << text << '\n'; };
  }
  CTerminalHost host;
  return request.format && GeneratePatchNames(request, host) ? kSuccess : kFailure;
}
