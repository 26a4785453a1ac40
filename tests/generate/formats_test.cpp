// The table of formats: each entry renders with its own writer and is found by its name.
#include "generate/formats.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "generate/format_writer.h"
#include "generate/midnam_writer.h"
#include "generate/name_list_writers.h"
#include "generate/reabank_writer.h"
#include "generate/script_writers.h"
#include "tests/support/dump_builder.h"

namespace {

TEST(FormatTable, EachEntryRendersWithItsOwnWriterAndIsFoundByName) {
  const CPatchBank bank = BankOf(NumberedPatches(128));
  const CRenderOptions options{"C:\\dumps\\bank one.syx", CSynthModel(), ""};
  struct Expected {
    const char* command;
    FormatTarget target;
    bool inDialog;
    const char* extension;
    std::string content;
  };
  const std::map<std::string, Expected> expected = {
      {"cubase",
       {"cubase", FormatTarget::File, true, ".txt",
        Render(WriteCubaseScript, bank, {options.sysexPath, CSynthModel(), ""})}},
      {"sonar",
       {"sonar", FormatTarget::File, true, ".ins",
        Render(WriteSonarScript, bank, {options.sysexPath, CSynthModel(), ""})}},
      {"reabank", {"reabank", FormatTarget::File, false, ".reabank", Render(WriteReaBank, bank)}},
      {"midnam", {"midnam", FormatTarget::File, false, ".midnam", Render(WriteMidnam, bank)}},
      {"text", {"names", FormatTarget::List, false, ".txt", Render(WriteNameListText, bank)}},
      {"json", {"names", FormatTarget::List, false, ".json", Render(WriteNameListJson, bank)}},
      {"csv", {"names", FormatTarget::List, false, ".csv", Render(WriteNameListCsv, bank)}},
  };
  std::set<std::string> seen;
  for (const CFormat& format : Formats()) {
    SCOPED_TRACE(format.name);
    EXPECT_TRUE(seen.insert(format.name).second) << "a name is used twice";
    EXPECT_EQ(FindFormat(format.name), &format);
    const auto found = expected.find(format.name);
    ASSERT_NE(found, expected.end()) << "a format this test does not know";
    EXPECT_STREQ(format.command, found->second.command);
    EXPECT_EQ(format.target, found->second.target);
    EXPECT_EQ(format.inDialog, found->second.inDialog);
    EXPECT_STREQ(format.extension, found->second.extension);
    EXPECT_EQ(RenderFormat(format, bank, options), found->second.content);
    EXPECT_NE(std::string(format.writes), "");
  }
  EXPECT_EQ(seen.size(), expected.size());
  for (const char* unknown : {"", "Cubase", "names", "txt", "cubase "}) {
    EXPECT_EQ(FindFormat(unknown), nullptr) << unknown;
  }
}

// Every renderer hands the synth on: with the microKORG's each file differs from the MS2000's,
// and is what that format's writer makes for the microKORG.
TEST(FormatTable, EveryEntryWritesForTheSynthItIsGiven) {
  const CPatchBank bank = BankOf(NumberedPatches(128));
  const CSynthModel microKorg(Synth::MicroKorg);
  const CRenderOptions ms2000{"bank.syx", CSynthModel(), ""};
  const CRenderOptions options{"bank.syx", microKorg, ""};
  const std::map<std::string, std::string> expected = {
      {"cubase", Render(WriteCubaseScript, bank, {"bank.syx", microKorg, ""})},
      {"sonar", Render(WriteSonarScript, bank, {"bank.syx", microKorg, ""})},
      {"reabank", Render(WriteReaBank, bank, {"", microKorg, ""})},
      {"midnam", Render(WriteMidnam, bank, {"", microKorg, ""})},
      {"text", Render(WriteNameListText, bank, {"", microKorg, ""})},
      {"json", Render(WriteNameListJson, bank, {"", microKorg, ""})},
      {"csv", Render(WriteNameListCsv, bank, {"", microKorg, ""})},
  };
  for (const CFormat& format : Formats()) {
    SCOPED_TRACE(format.name);
    const std::string content = RenderFormat(format, bank, options);
    EXPECT_EQ(content, expected.at(format.name));
    EXPECT_NE(content, RenderFormat(format, bank, ms2000));
    EXPECT_NE(content.find("A11"), std::string::npos);
  }
}

TEST(Formats, TheMidnamFileNamesTheModelOfItsOptions) {
  const CPatchBank bank = BankOf(NumberedPatches(128));
  CRenderOptions options;
  options.midnamModel = "MS2000 Live";
  EXPECT_EQ(RenderFormat(*FindFormat("midnam"), bank, options),
            Render(WriteMidnam, bank, {"", CSynthModel(), "MS2000 Live"}));
  EXPECT_EQ(RenderFormat(*FindFormat("reabank"), bank, options),
            Render(WriteReaBank, bank, {"", CSynthModel(), ""}));
}

}  // namespace
