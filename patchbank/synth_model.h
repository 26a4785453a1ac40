// The synths that share the MS2000's dump format, and how each one shows its 128 programs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "patchbank/ms2000_wire.h"
#include "patchbank/synth_rows.h"

// What a patch-name file says about the synth: its names, its program labels and the groups its
// panel selects programs in. Every program is selected by program change alone.
class CSynthModel {
 public:
  static constexpr int kProgramCount = static_cast<int>(ms2000::kPatchCount);

  constexpr CSynthModel() = default;  // the MS2000
  constexpr explicit CSynthModel(Synth synth) : synth_(synth) {}

  Synth GetSynth() const { return synth_; }
  const CSynthRow& Row() const { return RowOf(synth_); }
  // "ms2000" or "microkorg", as the command line takes it.
  const char* GetOption() const { return Row().option; }
  // The model alone, as the synth's own documents write it: "MS2000", "microKORG".
  const char* GetModelName() const { return Row().model; }
  // Maker and model: "Korg MS2000", "Korg microKORG".
  const char* GetFullName() const { return Row().fullName; }
  // The Sonar instrument list's name.
  const char* GetSonarListName() const { return Row().sonarListName; }

  // The label the synth's display shows for program `index` (0-127).
  std::string Label(int index) const { return Row().label(index); }
  int ProgramChange(int index) const { return Row().firstProgramChange + index; }

  // Programs are grouped as the panel selects them: a bank of 16 on the MS2000, one position of
  // the microKORG's bank switch and program knob (8 programs) on the microKORG.
  int GroupCount() const { return kProgramCount / GroupSize(); }
  int GroupSize() const { return Row().groupSize; }
  // "Bank A" on the MS2000, "A11-A18" on the microKORG.
  std::string GroupName(int group) const { return Row().groupName(group); }

  bool operator==(const CSynthModel& other) const { return synth_ == other.synth_; }
  bool operator!=(const CSynthModel& other) const { return !(*this == other); }

 private:
  Synth synth_ = Synth::Ms2000;
};

// The model GetOption() names, if any; exact lower case.
std::optional<CSynthModel> SynthModelNamed(std::string_view option);
