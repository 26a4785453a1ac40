// midnam: a MIDI Name Document, under the Model --model names (MS2000 by default).
#include <iostream>
#include <string>

#include "cli/commands.h"
#include "cli/output.h"
#include "generate/midnam_writer.h"

std::optional<int> RunMidnam(const Arguments& args) {
  Arguments paths;
  std::string model = kDefaultMidnamModel;
  for (std::size_t at = 0; at < args.size(); ++at) {
    if (args[at] == "--model" && at + 1 < args.size()) {
      model = args[++at];
      if (!IsMidnamModel(model)) {
        std::cerr << "quillmoth-cli midnam: --model takes a name without control characters "
                     "or spaces at either end\n";
        return kUsage;
      }
    } else {
      paths.push_back(args[at]);
    }
  }
  if (paths.size() != 2) return std::nullopt;
  return RunWriterCommand(paths[0], paths[1],
                          [&model](const CPatchBank& bank) { return RenderMidnam(bank, model); });
}
