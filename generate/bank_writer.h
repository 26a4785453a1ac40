// A writer of one patch-name format: a loaded bank in, the whole file out.
#pragma once

#include <ostream>
#include <string>

#include "patchbank/patch_bank.h"

using BankWriter = void (*)(std::ostream& out, const CPatchBank& bank);

// The bytes `writer` produces for `bank`, exactly as they go to disk.
std::string RenderWith(BankWriter writer, const CPatchBank& bank);
