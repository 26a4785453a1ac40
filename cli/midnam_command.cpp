// midnam: a MIDI Name Document.
#include "cli/commands.h"
#include "cli/output.h"
#include "generate/bank_writer.h"
#include "generate/midnam_writer.h"

std::optional<int> RunMidnam(const Arguments& args) {
  if (args.size() != 2) return std::nullopt;
  return RunWriterCommand(args[0], args[1],
                          [](const CPatchBank& bank) { return RenderWith(WriteMidnam, bank); });
}
