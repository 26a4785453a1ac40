// Program labels, program changes, groups and names of the two synth models.
#include "patchbank/synth_model.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

const CSynthModel kMs2000(Synth::Ms2000);
const CSynthModel kMicroKorg(Synth::MicroKorg);

TEST(SynthModel, LabelsAndProgramChangesAtTheCorners) {
  struct Case {
    const CSynthModel& model;
    int index;
    const char* label;
  };
  const Case cases[] = {
      {kMicroKorg, 0, "A11"},  {kMicroKorg, 7, "A18"},  {kMicroKorg, 8, "A21"},
      {kMicroKorg, 63, "A88"}, {kMicroKorg, 64, "B11"}, {kMicroKorg, 127, "B88"},
      {kMs2000, 0, "A01"},     {kMs2000, 15, "A16"},    {kMs2000, 16, "B01"},
      {kMs2000, 127, "H16"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.model.Label(c.index), c.label);
    EXPECT_EQ(c.model.ProgramChange(c.index), c.index);
  }
}

// Read back as its owner's manual counts: bank x 64 + (first digit - 1) x 8 + (second digit - 1).
TEST(SynthModel, EveryMicroKorgLabelNamesItsOwnProgramChange) {
  std::set<std::string> seen;
  for (int index = 0; index < CSynthModel::kProgramCount; ++index) {
    const std::string label = kMicroKorg.Label(index);
    ASSERT_EQ(label.size(), 3U) << label;
    ASSERT_TRUE(label[0] == 'A' || label[0] == 'B') << label;
    const int first = label[1] - '0';
    const int second = label[2] - '0';
    ASSERT_TRUE(first >= 1 && first <= 8 && second >= 1 && second <= 8) << label;
    const int bank = label[0] == 'B' ? 1 : 0;
    EXPECT_EQ(bank * 64 + (first - 1) * 8 + (second - 1), kMicroKorg.ProgramChange(index)) << label;
    seen.insert(label);
  }
  EXPECT_EQ(seen.size(), 128U);
}

TEST(SynthModel, GroupsCoverTheProgramsAsThePanelSelectsThem) {
  struct Case {
    const CSynthModel& model;
    int groups;
    int size;
    std::vector<std::string> names;  // first, last of bank A, first of the next bank, last
  };
  const Case cases[] = {
      {kMs2000, 8, 16, {"Bank A", "Bank A", "Bank B", "Bank H"}},
      {kMicroKorg, 16, 8, {"A11-A18", "A81-A88", "B11-B18", "B81-B88"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model.GetOption());
    EXPECT_EQ(c.model.GroupCount(), c.groups);
    EXPECT_EQ(c.model.GroupSize(), c.size);
    EXPECT_EQ(c.model.GroupCount() * c.model.GroupSize(), CSynthModel::kProgramCount);
    const int bankA = c.model.GetSynth() == Synth::MicroKorg ? 7 : 0;
    EXPECT_EQ(c.model.GroupName(0), c.names[0]);
    EXPECT_EQ(c.model.GroupName(bankA), c.names[1]);
    EXPECT_EQ(c.model.GroupName(bankA + 1), c.names[2]);
    EXPECT_EQ(c.model.GroupName(c.groups - 1), c.names[3]);
  }
}

TEST(SynthModel, NamesAsFilesAndTheCommandLineUseThem) {
  EXPECT_STREQ(kMs2000.GetModelName(), "MS2000");
  EXPECT_STREQ(kMs2000.GetFullName(), "Korg MS2000");
  EXPECT_STREQ(kMs2000.GetSonarListName(), "KORG MS2000");
  EXPECT_STREQ(kMicroKorg.GetModelName(), "microKORG");
  EXPECT_STREQ(kMicroKorg.GetFullName(), "Korg microKORG");
  EXPECT_STREQ(kMicroKorg.GetSonarListName(), "Korg microKORG");

  EXPECT_EQ(SynthModelNamed("ms2000"), kMs2000);
  EXPECT_EQ(SynthModelNamed("microkorg"), kMicroKorg);
  for (const char* unknown : {"", "microKORG", "MS2000", "ms2000r", "microkorg-s", "microkorg "}) {
    EXPECT_FALSE(SynthModelNamed(unknown).has_value()) << '"' << unknown << '"';
  }
  EXPECT_EQ(CSynthModel(), kMs2000);
}

}  // namespace
