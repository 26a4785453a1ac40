// Program slot labels.
#include "patch_label.h"

#include <cstdio>

std::string PatchLabel(int index) {
  char label[32];
  std::snprintf(label, sizeof label, "%c%02d", 'A' + index / 16, index % 16 + 1);
  return label;
}
