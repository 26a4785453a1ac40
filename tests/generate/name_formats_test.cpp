// The name rules every new format shares, read back as each format's host would read it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "generate/formats.h"
#include "generate/patch_label.h"
#include "tests/generate/format_readers.h"
#include "tests/support/dump_builder.h"

namespace {

struct Format {
  const char* name;  // in the table of formats
  std::vector<ReadProgram> (*read)(const std::string& text);
  // Line formats show controls as spaces; the lists keep every byte.
  bool keepsControls;
  // Qtractor shows the bank's name for an empty patch name, so the MIDNAM file names it by its
  // label.
  bool namesEmptyByLabel;
};

std::vector<ReadProgram> ReadReaBankPrograms(const std::string& text) {
  return ReadReaBank(text, nullptr);
}

const Format kFormats[] = {
    {"reabank", ReadReaBankPrograms, false, false},
    {"midnam", ReadMidnam, false, true},
    {"json", ReadJsonList, true, false},
    {"csv", ReadCsvList, true, false},
};

// The formats that show the 12 name bytes as stored, padding and all, as the synth's own lists do.
const std::set<std::string> kStoredNameFormats = {"cubase", "sonar", "text"};

std::vector<ReadProgram> RenderAndRead(const Format& format, const CPatchBank& bank) {
  const CFormat* entry = FindFormat(format.name);
  if (!entry) ADD_FAILURE() << format.name << " is not in the table of formats";
  return entry ? format.read(RenderFormat(*entry, bank, {})) : std::vector<ReadProgram>{};
}

struct NameCase {
  std::string stored;  // the name bytes in the dump, padded with spaces to 12
  std::string shownOnALine;
  std::string shownExactly;
};

// Each case goes into its own program slot, counted from 0.
const NameCase kNameCases[] = {
    {"Stab Saw", "Stab Saw", "Stab Saw"},
    {"ABCDEFGHIJKL", "ABCDEFGHIJKL", "ABCDEFGHIJKL"},
    {std::string("Pat\0h 001", 9), "Pat", "Pat"},
    {"", "", ""},
    {"  Lead", "  Lead", "  Lead"},
    {"A&B<C>D'E", "A&B<C>D'E", "A&B<C>D'E"},
    {"Say \"hi\"", "Say \"hi\"", "Say \"hi\""},
    {"a;b=c,d//e", "a;b=c,d//e", "a;b=c,d//e"},
    {"back\\slash", "back\\slash", "back\\slash"},
    {"Pat\nh", "Pat h", "Pat\nh"},
    {"Pad\r\n", "Pad", "Pad\r\n"},
    {"\tTab\x01\x7F", " Tab", "\tTab\x01\x7F"},
    {"Caf\xE9 \xFF\xA0", "Caf\xC3\xA9 \xC3\xBF\xC2\xA0", "Caf\xC3\xA9 \xC3\xBF\xC2\xA0"},
    {"C1\x85\x9F", "C1", "C1\xC2\x85\xC2\x9F"},
    {"\x01\x7F", "", "\x01\x7F"},
};

std::string Describe(const std::string& bytes) {
  std::string shown;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\x%02X", byte);
    shown += byte >= 0x20 && byte < 0x7F ? std::string(1, c) : std::string(hex);
  }
  return shown;
}

CPatchBank BankWithNameCases() {
  auto patches = NumberedPatches(128);
  for (std::size_t slot = 0; slot < std::size(kNameCases); ++slot) {
    patches[slot] = MakePatchBytes(kNameCases[slot].stored, static_cast<std::uint8_t>(slot));
  }
  return BankOf(patches);
}

TEST(NameFormats, EveryFormatShowsEachNameByTheSharedRules) {
  const CPatchBank bank = BankWithNameCases();
  for (const Format& format : kFormats) {
    SCOPED_TRACE(format.name);
    const auto programs = RenderAndRead(format, bank);
    ASSERT_EQ(programs.size(), 128u);
    for (int index = 0; index < 128; ++index) {
      EXPECT_EQ(programs[index].programChange, index);
      EXPECT_EQ(programs[index].label, PatchLabel(index));
    }
    for (std::size_t slot = 0; slot < std::size(kNameCases); ++slot) {
      const NameCase& name = kNameCases[slot];
      const std::string shown = format.keepsControls ? name.shownExactly : name.shownOnALine;
      const bool byLabel = shown.empty() && format.namesEmptyByLabel;
      EXPECT_EQ(programs[slot].name, byLabel ? PatchLabel(static_cast<int>(slot)) : shown)
          << "stored as " << Describe(name.stored);
    }
    char neighbour[16];
    std::snprintf(neighbour, sizeof neighbour, "Patch %03zu", std::size(kNameCases));
    EXPECT_EQ(programs[std::size(kNameCases)].name, neighbour);
    EXPECT_EQ(programs[127].name, "Patch 127");
  }
}

TEST(NameFormats, EmptyPatchesOfASingleProgramDumpAreNamedEmptyWithoutPadding) {
  const Bytes dump = BuildDump(kFunctionCurrentProgram, {MakePatchBytes("Boost Bass")});
  CMemorySource source(dump.data(), dump.size());
  CPatchBank bank;
  ASSERT_TRUE(bank.LoadSysEx(source));
  for (const Format& format : kFormats) {
    SCOPED_TRACE(format.name);
    const auto programs = RenderAndRead(format, bank);
    ASSERT_EQ(programs.size(), 128u);
    EXPECT_EQ(programs[0].name, "Boost Bass");
    for (int index = 1; index < 128; ++index) EXPECT_EQ(programs[index].name, "Empty") << index;
  }
}

TEST(NameFormats, EveryFormatOfTheTableIsCheckedHereOrShowsStoredNames) {
  for (const CFormat& format : Formats()) {
    const bool checked =
        std::any_of(std::begin(kFormats), std::end(kFormats),
                    [&](const Format& f) { return f.name == std::string(format.name); });
    EXPECT_NE(checked, kStoredNameFormats.count(format.name) == 1) << format.name;
  }
}

}  // namespace
