// One row of facts per synth of the MS2000's family: a new member is one more row here.
#pragma once

#include <array>
#include <cstdint>
#include <string>

enum class Synth {
  Ms2000,     // MS2000 and MS2000R: banks A to H of 16, "A01" to "H16"
  MicroKorg,  // microKORG: banks A and B of 8 x 8, "A11" to "B88"
};

// A model as the Device Inquiry's Identity Reply names it: Korg, family 58 00, this member.
struct CSynthMember {
  std::uint8_t code;  // the member's first byte; the second is 00
  const char* name;   // as the synth's own documents write it
};

struct CSynthRow {
  Synth synth;
  const char* option;         // as the command line takes it: "ms2000"
  const char* model;          // "MS2000"
  const char* fullName;       // maker and model: "Korg MS2000"
  const char* sonarListName;  // the Sonar instrument list's name
  const char* choice;         // the front ends' synth choice: "MS2000 / MS2000R (A01-H16)"
  int groupSize;              // programs in one group as the panel selects them
  int firstProgramChange;     // the program change of the first program
  std::string (*label)(int index);
  std::string (*groupName)(int group);
  std::array<CSynthMember, 2> members;  // those that answer the Device Inquiry; code 0 is none
};

// The rows, in the order the front ends offer them; the first is the default.
const std::array<CSynthRow, 2>& SynthRows();
const CSynthRow& RowOf(Synth synth);
