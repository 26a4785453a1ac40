// Names, labels and groups of the synths that share the MS2000's dumps.
#include "patchbank/synth_model.h"

#include <cstdio>

const char* CSynthModel::GetOption() const {
  return synth_ == Synth::MicroKorg ? "microkorg" : "ms2000";
}

const char* CSynthModel::GetModelName() const {
  return synth_ == Synth::MicroKorg ? "microKORG" : "MS2000";
}

const char* CSynthModel::GetFullName() const {
  return synth_ == Synth::MicroKorg ? "Korg microKORG" : "Korg MS2000";
}

const char* CSynthModel::GetSonarListName() const {
  return synth_ == Synth::MicroKorg ? "Korg microKORG" : "KORG MS2000";
}

std::string CSynthModel::Label(int index) const {
  char label[32];
  if (synth_ == Synth::MicroKorg) {
    // The display's bank letter carries a dot; the b is lower case as its seven segments show it.
    const int inBank = index % kMicroKorgBankSize;
    std::snprintf(label, sizeof label, "%c.%d%d", index < kMicroKorgBankSize ? 'A' : 'b',
                  inBank / kMicroKorgRowSize + 1, inBank % kMicroKorgRowSize + 1);
  } else {
    std::snprintf(label, sizeof label, "%c%02d", ms2000::kFirstBankLetter + index / GroupSize(),
                  index % GroupSize() + 1);
  }
  return label;
}

std::string CSynthModel::GroupName(int group) const {
  if (synth_ == Synth::MicroKorg) {
    const int first = group * GroupSize();
    return Label(first) + "-" + Label(first + GroupSize() - 1);
  }
  return std::string("Bank ") + static_cast<char>(ms2000::kFirstBankLetter + group);
}

std::optional<CSynthModel> SynthModelNamed(std::string_view option) {
  for (const Synth synth : kSynths) {
    const CSynthModel model(synth);
    if (option == model.GetOption()) return model;
  }
  return std::nullopt;
}
