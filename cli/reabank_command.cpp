// reabank: REAPER's bank/program file.
#include "cli/commands.h"
#include "cli/output.h"
#include "generate/bank_writer.h"
#include "generate/reabank_writer.h"

std::optional<int> RunReaBank(const Arguments& args) {
  if (args.size() != 2) return std::nullopt;
  return RunWriterCommand(args[0], args[1],
                          [](const CPatchBank& bank) { return RenderWith(WriteReaBank, bank); });
}
