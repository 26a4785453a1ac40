// --synth ms2000|microkorg: whose labels, names and groups a written file carries.
#pragma once

#include <optional>

#include "cli/commands.h"
#include "patchbank/synth_model.h"

struct CSynthChoice {
  Arguments rest;                    // the arguments without the option
  std::optional<CSynthModel> synth;  // empty when the option was not given
};

// Takes `--synth NAME` (once, anywhere) out of `args`. Empty for a usage error; a name that is
// not a synth's is named on stderr first, after "quillmoth-cli COMMAND: ".
std::optional<CSynthChoice> TakeSynthOption(const Arguments& args, const char* command);
