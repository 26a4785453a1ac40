// The MS2000 and the microKORG: names, labels, groups and the codes they identify themselves by.
#include "patchbank/synth_rows.h"

#include <cstdio>

#include "patchbank/ms2000_wire.h"

namespace {

constexpr int kMs2000BankSize = static_cast<int>(ms2000::kPatchesPerBank);
// The microKORG: banks A and b of 64, each 8 rows (the program knob) of 8 (the buttons).
constexpr int kMicroKorgBankSize = 64;
constexpr int kMicroKorgRowSize = 8;

std::string Ms2000Label(int index) {
  char label[32];
  std::snprintf(label, sizeof label, "%c%02d", ms2000::kFirstBankLetter + index / kMs2000BankSize,
                index % kMs2000BankSize + 1);
  return label;
}

std::string Ms2000Group(int group) {
  return std::string("Bank ") + static_cast<char>(ms2000::kFirstBankLetter + group);
}

std::string MicroKorgLabel(int index) {
  // As Korg's documents number them: bank, program knob, button ("A11" to "B88").
  char label[32];
  const int inBank = index % kMicroKorgBankSize;
  std::snprintf(label, sizeof label, "%c%d%d", index < kMicroKorgBankSize ? 'A' : 'B',
                inBank / kMicroKorgRowSize + 1, inBank % kMicroKorgRowSize + 1);
  return label;
}

std::string MicroKorgGroup(int group) {
  const int first = group * kMicroKorgRowSize;
  return MicroKorgLabel(first) + "-" + MicroKorgLabel(first + kMicroKorgRowSize - 1);
}

// Member codes: 01 (MS2000) and 08 (MS2000R) from Korg's MS2000(R) MIDI implementation; 11 for
// the microKORG as an owner's unit answered (no Korg document found).
const std::array<CSynthRow, 2> kRows = {{
    {Synth::Ms2000,
     "ms2000",
     "MS2000",
     "Korg MS2000",
     "KORG MS2000",
     "MS2000 / MS2000R (A01-H16)",
     kMs2000BankSize,
     0,
     Ms2000Label,
     Ms2000Group,
     {{{0x01, "MS2000"}, {0x08, "MS2000R"}}}},
    {Synth::MicroKorg,
     "microkorg",
     "microKORG",
     "Korg microKORG",
     "Korg microKORG",
     "microKORG",
     kMicroKorgRowSize,
     0,
     MicroKorgLabel,
     MicroKorgGroup,
     {{{0x11, "microKORG"}, {0, nullptr}}}},
}};

}  // namespace

const std::array<CSynthRow, 2>& SynthRows() { return kRows; }

const CSynthRow& RowOf(Synth synth) {
  for (const CSynthRow& row : kRows) {
    if (row.synth == synth) return row;
  }
  return kRows.front();
}
