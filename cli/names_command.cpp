// names: the 128 programs as LABEL NAME lines.
#include <iostream>

#include "cli/commands.h"
#include "generate/messages.h"
#include "generate/patch_label.h"
#include "patchbank/patch_bank.h"

std::optional<int> RunNames(const Arguments& args) {
  if (args.size() != 1) return std::nullopt;
  CPatchBank bank;
  if (!bank.LoadSysEx(args[0])) {
    std::cerr << ParseFailedMessage(bank.GetError()) << '\n';
    return kFailure;
  }
  for (int index = 0; index < static_cast<int>(CPatchBank::kPatchCount); ++index) {
    std::cout << PatchLabel(index) << ' ' << bank.GetName(index) << '\n';
  }
  std::cout.flush();
  return std::cout ? kSuccess : kFailure;
}
