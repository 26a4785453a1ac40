// Program slot labels.
#include "patch_label.h"

#include <cstdio>

#include "patchbank/ms2000_wire.h"

std::string PatchLabel(int index) {
  char label[32];
  constexpr int kPerBank = static_cast<int>(ms2000::kPatchesPerBank);
  std::snprintf(label, sizeof label, "%c%02d", ms2000::kFirstBankLetter + index / kPerBank,
                index % kPerBank + 1);
  return label;
}
