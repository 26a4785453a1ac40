// The dump reader: accepted kinds, rejections, corruption, decoding and names.
#include "patchbank/patch_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/dump_builder.h"
#include "tests/support/test_files.h"

namespace {

const std::string kEmptyName = "Empty       ";

bool Load(CPatchBank& bank, const Bytes& dump) {
  CMemorySource source(dump.data(), dump.size());
  return bank.LoadSysEx(source);
}

void ExpectAllEmpty(const CPatchBank& bank) {
  for (int i = 0; i < 128; ++i) ASSERT_EQ(bank.GetPatch(i), CPatch()) << "patch " << i;
}

// A bank holding a recognisable program dump, to see whether a failed load touched it.
CPatchBank LoadedBank() {
  CPatchBank bank;
  EXPECT_TRUE(Load(bank, BuildDump(kFunctionPrograms)));
  return bank;
}

TEST(PatchBank, StartsWithEmptyPatchesAndAnEmptyError) {
  const CPatchBank bank;
  ExpectAllEmpty(bank);
  EXPECT_EQ(bank.GetName(0), kEmptyName);
  EXPECT_STREQ(bank.GetError(), "");
  EXPECT_EQ(CPatch().GetBytes()[CPatch::kNameLength], 0);
}

TEST(PatchBank, LoadsEachKindOfDumpWhole) {
  struct Case {
    std::uint8_t function;
    int patches;
    std::size_t fileSize;
  };
  for (const Case& kind :
       {Case{kFunctionCurrentProgram, 1, 297}, Case{kFunctionPrograms, 128, 37163},
        Case{kFunctionAllData, 128, 37392}}) {
    SCOPED_TRACE(kind.function);
    const auto patches = NumberedPatches(kind.patches);
    const Bytes dump = BuildDump(kind.function, patches);
    ASSERT_EQ(dump.size(), kind.fileSize);

    CPatchBank bank;
    ASSERT_FALSE(Load(bank, {}));
    ASSERT_TRUE(Load(bank, dump));
    EXPECT_STREQ(bank.GetError(), kSysExNotValid);  // a success leaves the last reason alone
    for (int i = 0; i < 128; ++i) {
      const CPatch expected = i < kind.patches ? CPatch(patches[i]) : CPatch();
      ASSERT_EQ(bank.GetPatch(i), expected) << "patch " << i;
    }
  }
}

TEST(PatchBank, SinglePatchDumpLeavesTheOthersEmpty) {
  CPatchBank bank = LoadedBank();
  ASSERT_TRUE(Load(bank, BuildDump(kFunctionCurrentProgram, {MakePatchBytes("Stab Saw")})));
  EXPECT_EQ(bank.GetName(0), "Stab Saw    ");
  for (int i = 1; i < 128; ++i) ASSERT_EQ(bank.GetName(i), kEmptyName);
}

TEST(PatchBank, AcceptsEveryMidiChannel) {
  for (std::uint8_t channel = 0; channel < 16; ++channel) {
    CPatchBank bank;
    EXPECT_TRUE(Load(bank, BuildDump(kFunctionPrograms, NumberedPatches(128), channel)))
        << int{channel};
  }
}

TEST(PatchBank, RejectsForeignHeadersAndLeavesThePatches) {
  struct Case {
    std::size_t offset;
    std::uint8_t value;
  };
  const Case cases[] = {{0, 0xF1}, {0, 0x00}, {1, 0x41}, {2, 0x40}, {2, 0x2F}, {2, 0x00},
                        {3, 0x57}, {4, 0x51}, {4, 0x4D}, {4, 0x00}, {4, 0x41}, {4, 0xF7}};
  for (const Case& change : cases) {
    SCOPED_TRACE(testing::Message() << "byte " << change.offset << " = " << int{change.value});
    Bytes dump = BuildDump(kFunctionPrograms);
    dump[change.offset] = change.value;
    CPatchBank bank = LoadedBank();
    EXPECT_FALSE(Load(bank, dump));
    EXPECT_STREQ(bank.GetError(), kSysExNotValid);
    EXPECT_EQ(bank.GetName(5), "Patch 005   ");
  }
}

TEST(PatchBank, ShortHeadersCountMissingBytesAsZero) {
  const Bytes full = BuildDump(kFunctionPrograms);
  for (std::size_t length = 0; length < 5; ++length) {
    CPatchBank bank = LoadedBank();
    EXPECT_FALSE(Load(bank, Bytes(full.begin(), full.begin() + length)));
    EXPECT_STREQ(bank.GetError(), kSysExNotValid) << length;
    EXPECT_EQ(bank.GetName(5), "Patch 005   ");
  }
}

TEST(PatchBank, EveryTruncationOfAProgramDumpIsCorruptAndEmptiesTheBank) {
  const Bytes full = BuildDump(kFunctionPrograms);
  CPatchBank bank;
  for (std::size_t length = 5; length < full.size(); ++length) {
    // Decoding fills patches up to the cut before the failure must empty them again.
    CMemorySource source(full.data(), length);
    ASSERT_FALSE(bank.LoadSysEx(source)) << length;
    ASSERT_STREQ(bank.GetError(), kSysExCorrupt) << length;
    const int lastComplete = static_cast<int>((length - 5) * 7 / 8 / CPatch::kSize) - 1;
    ASSERT_EQ(bank.GetPatch(std::max(lastComplete, 0)), CPatch()) << length;
  }
  ASSERT_TRUE(Load(bank, full));
  ASSERT_FALSE(Load(bank, Bytes(full.begin(), full.end() - 1)));
  ExpectAllEmpty(bank);
}

TEST(PatchBank, BrokenBodiesAreCorrupt) {
  struct Case {
    const char* what;
    std::uint8_t function;
    void (*damage)(Bytes&);
  };
  const Case cases[] = {
      {"0xF7 inside the data", kFunctionPrograms, [](Bytes& d) { d[1000] = 0xF7; }},
      {"0xF7 as a top-bit byte", kFunctionPrograms, [](Bytes& d) { d[5] = 0xF7; }},
      {"no closing 0xF7", kFunctionPrograms, [](Bytes& d) { d.back() = 0x00; }},
      {"single patch without 0xF7", kFunctionCurrentProgram, [](Bytes& d) { d.back() = 0x7F; }},
      {"short all-data block", kFunctionAllData, [](Bytes& d) { d.erase(d.end() - 2); }},
      {"all-data block missing", kFunctionAllData,
       [](Bytes& d) { d.erase(d.end() - 230, d.end() - 1); }},
      {"0x50 header on a program dump", kFunctionPrograms, [](Bytes& d) { d[4] = 0x50; }},
      {"0x4C header on an all-data dump", kFunctionAllData, [](Bytes& d) { d[4] = 0x4C; }},
      {"one patch where 128 are announced", kFunctionCurrentProgram, [](Bytes& d) { d[4] = 0x4C; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes dump = BuildDump(c.function);
    c.damage(dump);
    CPatchBank bank = LoadedBank();
    EXPECT_FALSE(Load(bank, dump));
    EXPECT_STREQ(bank.GetError(), kSysExCorrupt);
    ExpectAllEmpty(bank);
  }
}

TEST(PatchBank, IgnoresBytesAfterTheClosingByteAndNeverReadsThem) {
  const Bytes dump = BuildDump(kFunctionPrograms);
  Bytes withTail = dump;
  withTail.insert(withTail.end(), {0xF0, 0x42, 0x30, 0x58, 0x4C, 0x00, 0xFF});
  CPatchBank bank;
  CMemorySource source(withTail.data(), withTail.size());
  ASSERT_TRUE(bank.LoadSysEx(source));
  EXPECT_EQ(source.BytesRead(), dump.size());
  EXPECT_EQ(bank.GetName(127), "Patch 127   ");
}

TEST(PatchBank, DecodesTopBitsPerPosition) {
  // Group: top bits 0b0000101 set the top bit of the first and third data byte.
  Bytes dump = BuildDump(kFunctionCurrentProgram, {CPatch::Bytes{}});
  const Bytes group = {0x05, 0x10, 0x10, 0x90, 0x7F, 0x00, 0x00, 0x00};
  std::copy(group.begin(), group.end(), dump.begin() + 5);
  CPatchBank bank;
  ASSERT_TRUE(Load(bank, dump));
  const auto& bytes = bank.GetPatch(0).GetBytes();
  EXPECT_EQ(bytes[0], 0x90);
  EXPECT_EQ(bytes[1], 0x10);
  EXPECT_EQ(bytes[2], 0x10);  // 0x90 with its top bit set wraps to 0x10
  EXPECT_EQ(bytes[3], 0x7F);
}

TEST(PatchBank, NamesAreCutAtAZeroByteAndOutOfRangeIndexesNamePatchZero) {
  auto patches = NumberedPatches(128);
  patches[3][4] = 0;
  CPatchBank bank;
  ASSERT_TRUE(Load(bank, BuildDump(kFunctionPrograms, patches)));
  EXPECT_EQ(bank.GetName(3), "Patc");
  for (int index : {128, 255, 1000, -1, -128}) EXPECT_EQ(bank.GetName(index), "Patch 000   ");
  const std::string first = bank.GetName(1);
  const std::string second = bank.GetName(2);
  EXPECT_EQ(first, "Patch 001   ");  // names are values: a later call changes no earlier one
  EXPECT_EQ(second, "Patch 002   ");
}

TEST(PatchBank, ResetEmptiesPatchesButKeepsTheError) {
  CPatchBank bank = LoadedBank();
  EXPECT_FALSE(Load(bank, {}));
  ASSERT_TRUE(Load(bank, BuildDump(kFunctionPrograms)));
  bank.Reset();
  ExpectAllEmpty(bank);
  EXPECT_STREQ(bank.GetError(), kSysExNotValid);
}

TEST(PatchBankFiles, ReadsDumpsFromDisk) {
  const CTempFolder folder;
  const std::string dumpPath = folder.File("bank one.syx");
  WriteFile(dumpPath, AsText(BuildDump(kFunctionAllData)));
  WriteFile(folder.File("empty.syx"), "");

  CPatchBank bank;
  EXPECT_TRUE(bank.LoadSysEx(dumpPath));
  EXPECT_EQ(bank.GetName(64), "Patch 064   ");

  struct Case {
    std::string path;
    const char* reason;
  };
  for (const Case& c : {Case{folder.File("missing.syx"), kSysExNotFound},
                        Case{folder.Path().string(), kSysExNotFound}, Case{"", kSysExNotFound},
                        Case{folder.File("empty.syx"), kSysExNotValid}}) {
    SCOPED_TRACE(c.path);
    CPatchBank loaded = LoadedBank();
    EXPECT_FALSE(loaded.LoadSysEx(c.path));
    EXPECT_STREQ(loaded.GetError(), c.reason);
    EXPECT_EQ(loaded.GetName(5), "Patch 005   ");
  }
}

}  // namespace
