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

// Lines of a file by their number, for one synth.
using Lines = std::vector<std::pair<std::size_t, std::string>>;

void ExpectLines(const std::vector<std::string>& lines, const Lines& expected) {
  for (const auto& [number, text] : expected) {
    ASSERT_LT(number, lines.size());
    EXPECT_EQ(lines[number], text) << "line " << number;
  }
}

// The header, a group for each bank (MS2000) or bank switch and knob position (microKORG) with
// a blank line after it, then every patch again with its label.
TEST(CubaseScript, HasTheHeaderTheSynthsGroupsAndAllPatchesList) {
  struct Case {
    Synth synth;
    std::string sysexPath;
    std::size_t lineCount;
    int groupSize;
    std::vector<std::pair<int, std::string>> groups;
    Lines lines;
  };
  const Case cases[] = {
      {Synth::Ms2000,
       " C:\\My Dumps\\a b.syx ",
       292,
       16,
       {{0, "Bank A"},
        {1, "Bank B"},
        {2, "Bank C"},
        {3, "Bank D"},
        {4, "Bank E"},
        {5, "Bank F"},
        {6, "Bank G"},
        {7, "Bank H"}},
       {{0, "[cubase parse file]"},
        {2, "[comment]  C:\\My Dumps\\a b.syx "},
        {3, ""},
        {4, "[creators first name]\tCorvane"},
        {6, "[device manufacturer]\tKorg"},
        {7, "[device name]\t\tMS2000"},
        {8, "[script name]\t\tKorg MS2000"},
        {14, "[bank: don't send as program change]"},
        {16, "[define patchnames]"},
        {18 + 18 + 2, "[p2, 17, -1, -1] Patch 017   "},
        {162, "[g1] All Patches"},
        {163, "[p2, 0, -1, -1] A01:Patch 000   "},
        {180, "[p2, 17, -1, -1] B02:Patch 017   "},
        {290, "[p2, 127, -1, -1] H16:Patch 127   "},
        {291, "[end]"}}},
      {Synth::MicroKorg,
       "mk.syx",
       308,
       8,
       {{0, "A11-A18"}, {1, "A21-A28"}, {7, "A81-A88"}, {8, "B11-B18"}, {15, "B81-B88"}},
       {{0, "[cubase parse file]"},
        {2, "[comment] mk.syx"},
        {6, "[device manufacturer]\tKorg"},
        {7, "[device name]\t\tmicroKORG"},
        {8, "[script name]\t\tKorg microKORG"},
        {18 + 10 * 8 + 1, "[p2, 64, -1, -1] Patch 064   "},
        {178, "[g1] All Patches"},
        {179, "[p2, 0, -1, -1] A11:Patch 000   "},
        {187, "[p2, 8, -1, -1] A21:Patch 008   "},
        {306, "[p2, 127, -1, -1] B88:Patch 127   "},
        {307, "[end]"}}},
  };
  for (const Case& c : cases) {
    const CSynthModel synth(c.synth);
    SCOPED_TRACE(synth.GetOption());
    const auto lines = CrLfLines(
        Render(WriteCubaseScript, BankOf(NumberedPatches(128)), {c.sysexPath, synth, ""}));
    ASSERT_EQ(lines.size(), c.lineCount);
    for (const auto& [group, name] : c.groups) {
      const std::size_t groupStart = 18 + static_cast<std::size_t>((c.groupSize + 2) * group);
      EXPECT_EQ(lines[groupStart], "[g1] " + name);
      EXPECT_EQ(lines[groupStart + c.groupSize + 1], "");
    }
    ExpectLines(lines, c.lines);
  }
}

TEST(SonarDefinition, ListsEveryPatchWithItsLabelUnderTheSynthsName) {
  const std::string rule = "; " + std::string(70, '-');
  const std::pair<Synth, Lines> cases[] = {
      {Synth::Ms2000,
       {{0, rule},
        {1, ""},
        {2, ".Patch Names"},
        {4, "[KORG MS2000]"},
        {5, "0=A01 - Patch 000   "},
        {21, "16=B01 - Patch 016   "},
        {132, "127=H16 - Patch 127   "},
        {133, ""},
        {134, rule}}},
      {Synth::MicroKorg,
       {{0, rule},
        {4, "[Korg microKORG]"},
        {5, "0=A11 - Patch 000   "},
        {12, "7=A18 - Patch 007   "},
        {13, "8=A21 - Patch 008   "},
        {69, "64=B11 - Patch 064   "},
        {132, "127=B88 - Patch 127   "},
        {134, rule}}},
  };
  for (const auto& [model, expected] : cases) {
    const CSynthModel synth(model);
    SCOPED_TRACE(synth.GetOption());
    const auto lines =
        CrLfLines(Render(WriteSonarScript, BankOf(NumberedPatches(128)), {"", synth, ""}));
    ASSERT_EQ(lines.size(), 135u);
    ExpectLines(lines, expected);
  }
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
