// A writer of one patch-name format: a loaded bank in, the whole file out.
#pragma once

#include <ostream>
#include <string>

#include "patchbank/patch_bank.h"
#include "patchbank/synth_model.h"

using BankWriter = void (*)(std::ostream& out, const CPatchBank& bank, const CSynthModel& synth);

// The bytes `writer` produces for `bank` of `synth`, exactly as they go to disk.
std::string RenderWith(BankWriter writer, const CPatchBank& bank,
                       const CSynthModel& synth = CSynthModel());
