// quillmoth-cli's help cannot drift from its command line: the options each command's own help
// lists (CLI11's definitions) are the ones the overview and the man page describe.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "generate/formats.h"
#include "tests/support/run_program.h"
#include "tests/support/test_files.h"

namespace {

// Every "--name" that `pattern` finds in `text`, as "--name".
std::set<std::string> Options(const std::string& text, const std::regex& pattern) {
  std::set<std::string> options;
  for (std::sregex_iterator found(text.begin(), text.end(), pattern), end; found != end; ++found) {
    options.insert("--" + (*found)[1].str());
  }
  return options;
}

TEST(CliHelp, TheOverviewAndTheManPageNameExactlyTheCommandsOwnOptions) {
  const CTempFolder folder;
  const std::string overview = RunProgram(QUILLMOTH_CLI, {"--help"}, folder).out;
  std::vector<std::string> commands = {"names"};
  for (const CFormat& format : Formats()) {
    if (format.target == FormatTarget::File) commands.emplace_back(format.command);
  }
  const bool withMidi = overview.find("\n       quillmoth-cli receive ") != std::string::npos;
  if (withMidi) commands.insert(commands.end(), {"ports", "receive"});

  std::set<std::string> defined = {"--version"};
  const std::regex helpLine(R"((?:^|\n)  (?:-h,)?--([a-z-]+))");
  for (const std::string& command : commands) {
    const CProgramOutcome help = RunProgram(QUILLMOTH_CLI, {command, "--help"}, folder);
    ASSERT_EQ(help.status, 0) << command;
    const auto options = Options(help.out, helpLine);
    EXPECT_GT(options.size(), 1u) << command;
    defined.insert(options.begin(), options.end());
  }
  EXPECT_EQ(Options(overview, std::regex(R"((?:^|[\s(\[|])--([a-z][a-z-]*))")), defined);
  if (withMidi) {
    // The page describes every build's options; a build without MIDI just lacks some.
    EXPECT_EQ(Options(ReadFile(QUILLMOTH_MAN_PAGE), std::regex(R"(\\-\\-([a-z][a-z-]*))")),
              defined);
  }
}

}  // namespace
