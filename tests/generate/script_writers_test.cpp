// The two patch-name formats, byte for byte where it matters to the sequencers.
#include "generate/script_writers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generate/patch_label.h"
#include "tests/support/dump_builder.h"
#include "tests/support/test_files.h"

namespace {

// Splits on CR LF; a lone LF or CR would stay inside a line and show up in the comparisons.
std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (auto end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  EXPECT_EQ(start, text.size()) << "the last line ends with CR LF";
  return lines;
}

TEST(PatchLabel, NamesBankAndSlot) {
  const std::pair<int, const char*> cases[] = {{0, "A01"},  {9, "A10"},   {15, "A16"}, {16, "B01"},
                                               {17, "B02"}, {100, "G05"}, {127, "H16"}};
  for (const auto& [index, label] : cases) EXPECT_EQ(PatchLabel(index), label) << index;
}

TEST(CubaseScript, HasTheHeaderGroupsAndAllPatchesList) {
  const std::string text = Render(WriteCubaseScript, BankOf(NumberedPatches(128)),
                                  {" C:\\My Dumps\\a b.syx ", CSynthModel(), ""});
  const auto lines = CrLfLines(text);
  ASSERT_EQ(lines.size(), 292u);
  EXPECT_EQ(lines[0], "[cubase parse file]");
  EXPECT_EQ(lines[2], "[comment]  C:\\My Dumps\\a b.syx ");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "[creators first name]\tCorvane");
  EXPECT_EQ(lines[7], "[device name]\t\tMS2000");
  EXPECT_EQ(lines[14], "[bank: don't send as program change]");
  EXPECT_EQ(lines[16], "[define patchnames]");
  for (int bank = 0; bank < 8; ++bank) {
    const std::size_t groupStart = 18 + 18 * static_cast<std::size_t>(bank);
    EXPECT_EQ(lines[groupStart], std::string("[g1] Bank ") + static_cast<char>('A' + bank));
    EXPECT_EQ(lines[groupStart + 17], "");
  }
  EXPECT_EQ(lines[18 + 18 + 2], "[p2, 17, -1, -1] Patch 017   ");
  EXPECT_EQ(lines[162], "[g1] All Patches");
  EXPECT_EQ(lines[163], "[p2, 0, -1, -1] A01:Patch 000   ");
  EXPECT_EQ(lines[180], "[p2, 17, -1, -1] B02:Patch 017   ");
  EXPECT_EQ(lines[290], "[p2, 127, -1, -1] H16:Patch 127   ");
  EXPECT_EQ(lines[291], "[end]");
}

TEST(SonarDefinition, ListsEveryPatchWithItsLabel) {
  const auto lines =
      CrLfLines(Render(WriteSonarScript, BankOf(NumberedPatches(128)), {"", CSynthModel(), ""}));
  ASSERT_EQ(lines.size(), 135u);
  const std::string rule = "; " + std::string(70, '-');
  EXPECT_EQ(lines[0], rule);
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], ".Patch Names");
  EXPECT_EQ(lines[4], "[KORG MS2000]");
  EXPECT_EQ(lines[5], "0=A01 - Patch 000   ");
  EXPECT_EQ(lines[21], "16=B01 - Patch 016   ");
  EXPECT_EQ(lines[132], "127=H16 - Patch 127   ");
  EXPECT_EQ(lines[133], "");
  EXPECT_EQ(lines[134], rule);
}

TEST(CubaseScript, GroupsTheMicroKorgsProgramsAsItsPanelDoes) {
  const auto lines = CrLfLines(Render(WriteCubaseScript, BankOf(NumberedPatches(128)),
                                      {"mk.syx", CSynthModel(Synth::MicroKorg), ""}));
  ASSERT_EQ(lines.size(), 308u);
  EXPECT_EQ(lines[6], "[device manufacturer]\tKorg");
  EXPECT_EQ(lines[7], "[device name]\t\tmicroKORG");
  EXPECT_EQ(lines[8], "[script name]\t\tKorg microKORG");
  const std::pair<std::size_t, const char*> groups[] = {
      {0, "A11-A18"}, {1, "A21-A28"}, {7, "A81-A88"}, {8, "B11-B18"}, {15, "B81-B88"}};
  for (const auto& [group, name] : groups) {
    const std::size_t groupStart = 18 + 10 * group;
    EXPECT_EQ(lines[groupStart], std::string("[g1] ") + name);
    EXPECT_EQ(lines[groupStart + 9], "");
  }
  EXPECT_EQ(lines[18 + 10 * 8 + 1], "[p2, 64, -1, -1] Patch 064   ");
  EXPECT_EQ(lines[178], "[g1] All Patches");
  EXPECT_EQ(lines[179], "[p2, 0, -1, -1] A11:Patch 000   ");
  EXPECT_EQ(lines[187], "[p2, 8, -1, -1] A21:Patch 008   ");
  EXPECT_EQ(lines[306], "[p2, 127, -1, -1] B88:Patch 127   ");
  EXPECT_EQ(lines[307], "[end]");
}

TEST(SonarDefinition, ListsTheMicroKorgsProgramsUnderItsName) {
  const auto lines = CrLfLines(Render(WriteSonarScript, BankOf(NumberedPatches(128)),
                                      {"", CSynthModel(Synth::MicroKorg), ""}));
  ASSERT_EQ(lines.size(), 135u);
  EXPECT_EQ(lines[4], "[Korg microKORG]");
  EXPECT_EQ(lines[5], "0=A11 - Patch 000   ");
  EXPECT_EQ(lines[12], "7=A18 - Patch 007   ");
  EXPECT_EQ(lines[13], "8=A21 - Patch 008   ");
  EXPECT_EQ(lines[69], "64=B11 - Patch 064   ");
  EXPECT_EQ(lines[132], "127=B88 - Patch 127   ");
}

TEST(ScriptWriters, NameEveryEmptyPatchInBothFormats) {
  const CPatchBank bank = BankOf({MakePatchBytes("Stab Saw")});
  const std::string cubase = Render(WriteCubaseScript, bank, {"x.syx", CSynthModel(), ""});
  const std::string sonar = Render(WriteSonarScript, bank, {"x.syx", CSynthModel(), ""});
  const auto count = [](const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count(cubase, "Empty       \r\n"), 2u * 127);
  EXPECT_EQ(count(sonar, "Empty       \r\n"), 127u);
  EXPECT_EQ(count(cubase, "Stab Saw    \r\n"), 2u);
  EXPECT_EQ(count(sonar, "0=A01 - Stab Saw    \r\n"), 1u);
}

TEST(ScriptWriters, ZeroByteEndsANameAndLineFeedBecomesCrLf) {
  auto patches = NumberedPatches(128);
  patches[1][3] = 0;     // "Pat"
  patches[2][3] = '\n';  // "Pat" CR LF "h 002   "
  const CPatchBank bank = BankOf(patches);
  const std::string cubase = Render(WriteCubaseScript, bank, {"x.syx", CSynthModel(), ""});
  const std::string sonar = Render(WriteSonarScript, bank, {"x.syx", CSynthModel(), ""});
  EXPECT_NE(cubase.find("\r\n[p2, 1, -1, -1] Pat\r\n[p2, 2, -1, -1] Pat\r\nh 002   \r\n"),
            std::string::npos);
  EXPECT_NE(sonar.find("\r\n1=A02 - Pat\r\n2=A03 - Pat\r\nh 002   \r\n3=A04"), std::string::npos);
  EXPECT_EQ(CrLfLines(cubase).size(), 294u);
  EXPECT_EQ(CrLfLines(sonar).size(), 136u);
}

TEST(ScriptWriters, LineFeedInTheCommentPathIsWrittenAsCrLf) {
  const auto lines = CrLfLines(Render(WriteCubaseScript, BankOf(NumberedPatches(128)),
                                      {"odd\nname.syx", CSynthModel(), ""}));
  ASSERT_EQ(lines.size(), 293u);
  EXPECT_EQ(lines[2], "[comment] odd");
  EXPECT_EQ(lines[3], "name.syx");
}

}  // namespace
