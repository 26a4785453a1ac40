// Finding a synth model by the name the command line gives it.
#include "patchbank/synth_model.h"

std::optional<CSynthModel> SynthModelNamed(std::string_view option) {
  for (const CSynthRow& row : SynthRows()) {
    if (option == row.option) return CSynthModel(row.synth);
  }
  return std::nullopt;
}
