// Program slot labels.
#include "patch_label.h"

#include "patchbank/synth_model.h"

std::string PatchLabel(int index) { return CSynthModel(Synth::Ms2000).Label(index); }
