// midnam: a MIDI Name Document.
#include "cli/commands.h"
#include "cli/output.h"
#include "cli/synth_option.h"
#include "generate/bank_writer.h"
#include "generate/midnam_writer.h"

std::optional<int> RunMidnam(const Arguments& args) {
  const auto choice = TakeSynthOption(args, "midnam");
  if (!choice || choice->rest.size() != 2) return std::nullopt;
  const CSynthModel synth = choice->synth.value_or(CSynthModel());
  return RunWriterCommand(choice->rest[0], choice->rest[1], [&](const CPatchBank& bank) {
    return RenderWith(WriteMidnam, bank, synth);
  });
}
