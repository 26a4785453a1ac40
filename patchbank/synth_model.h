// The synths that share the MS2000's dump format, and how each one shows its 128 programs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "patchbank/ms2000_wire.h"

enum class Synth {
  Ms2000,     // MS2000 and MS2000R: banks A to H of 16, "A01" to "H16"
  MicroKorg,  // microKORG: banks A and b of 8 x 8, "A.11" to "b.88"
};

// What a patch-name file says about the synth: its names, its program labels and the groups its
// panel selects programs in. Every program is selected by program change alone.
class CSynthModel {
 public:
  static constexpr int kProgramCount = static_cast<int>(ms2000::kPatchCount);

  constexpr CSynthModel() = default;  // the MS2000
  constexpr explicit CSynthModel(Synth synth) : synth_(synth) {}

  Synth GetSynth() const { return synth_; }
  // "ms2000" or "microkorg", as the command line takes it.
  const char* GetOption() const;
  // The model alone, as the synth's own documents write it: "MS2000", "microKORG".
  const char* GetModelName() const;
  // Maker and model: "Korg MS2000", "Korg microKORG".
  const char* GetFullName() const;
  // The Sonar instrument list's name.
  const char* GetSonarListName() const;

  // The label the synth's display shows for program `index` (0-127).
  std::string Label(int index) const;
  int ProgramChange(int index) const { return index; }

  // Programs are grouped as the panel selects them: a bank of 16 on the MS2000, one position of
  // the microKORG's bank switch and program knob (8 programs) on the microKORG.
  int GroupCount() const { return kProgramCount / GroupSize(); }
  int GroupSize() const {
    return synth_ == Synth::MicroKorg ? kMicroKorgRowSize
                                      : static_cast<int>(ms2000::kPatchesPerBank);
  }
  // "Bank A" on the MS2000, "A.11-A.18" on the microKORG.
  std::string GroupName(int group) const;

  bool operator==(const CSynthModel& other) const { return synth_ == other.synth_; }
  bool operator!=(const CSynthModel& other) const { return !(*this == other); }

 private:
  // The microKORG: banks A and b of 64, each 8 rows (the program knob) of 8 (the buttons).
  static constexpr int kMicroKorgBankSize = 64;
  static constexpr int kMicroKorgRowSize = 8;

  Synth synth_ = Synth::Ms2000;
};

inline constexpr Synth kSynths[] = {Synth::Ms2000, Synth::MicroKorg};

// The model GetOption() names, if any; exact lower case.
std::optional<CSynthModel> SynthModelNamed(std::string_view option);
