// reabank: REAPER's bank/program file.
#include "cli/commands.h"
#include "cli/output.h"
#include "cli/synth_option.h"
#include "generate/bank_writer.h"
#include "generate/reabank_writer.h"

std::optional<int> RunReaBank(const Arguments& args) {
  const auto choice = TakeSynthOption(args, "reabank");
  if (!choice || choice->rest.size() != 2) return std::nullopt;
  const CSynthModel synth = choice->synth.value_or(CSynthModel());
  return RunWriterCommand(choice->rest[0], choice->rest[1], [&](const CPatchBank& bank) {
    return RenderWith(WriteReaBank, bank, synth);
  });
}
