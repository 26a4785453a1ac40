// quillmoth-cli as scripts use it: exit status, stderr, and the files it leaves.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "generate/bank_writer.h"
#include "generate/midnam_writer.h"
#include "generate/name_list_writers.h"
#include "generate/reabank_writer.h"
#include "generate/script_writers.h"
#include "tests/support/dump_builder.h"
#include "tests/support/test_files.h"

namespace {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

std::string Quote(const std::string& argument) {
  std::string quoted = "'";
  for (const char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

class Cli : public testing::Test {
 protected:
  void SetUp() override {
    WriteFile(dumpPath, AsText(BuildDump(kFunctionPrograms)));
    Bytes broken = BuildDump(kFunctionPrograms);
    broken.pop_back();
    WriteFile(folder.File("broken.syx"), AsText(broken));
  }

  CPatchBank LoadedBank() const {
    CPatchBank bank;
    EXPECT_TRUE(bank.LoadSysEx(dumpPath));
    return bank;
  }

  // Standard output goes to a file, read back as `out`, unless `stdoutPath` names another place.
  Outcome Run(const std::vector<std::string>& args, const std::string& stdoutPath = "") const {
    std::string command = Quote(QUILLMOTH_CLI);
    for (const auto& arg : args) command += " " + Quote(arg);
    command += " >" + Quote(stdoutPath.empty() ? folder.File("stdout") : stdoutPath) + " 2>" +
               Quote(folder.File("stderr"));
    WriteFile(folder.File("stdout"), "");
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(folder.File("stdout")),
            ReadFile(folder.File("stderr"))};
  }

  CTempFolder folder;
  const std::string dumpPath = folder.File("factory bank.syx");
};

TEST_F(Cli, WritesTheSameFilesAsTheButtonsSilently) {
  CPatchBank bank;
  ASSERT_TRUE(bank.LoadSysEx(dumpPath));
  const std::string script = folder.File("out.txt");
  for (const auto& [command, format] :
       {std::pair{"cubase", ScriptFormat::Cubase}, std::pair{"sonar", ScriptFormat::Sonar}}) {
    const Outcome outcome = Run({command, dumpPath, script});
    EXPECT_EQ(outcome.status, 0) << command;
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(ReadFile(script), RenderScript(format, bank, dumpPath)) << command;
  }
}

TEST_F(Cli, PrintsTheWarningAndFailsWithStatusOne) {
  WriteFile(folder.File("old.txt"), "old");
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const Case cases[] = {
      {{"cubase", "", folder.File("old.txt")},
       "You need to enter the name of the SysEx file to read, and the name for the script file, "
       "before I can generate anything ;-)\n"},
      {{"sonar", folder.File("missing.syx"), folder.File("old.txt")},
       "Doh ! I could not parse that SysEx file because file was not found.\n"},
      {{"cubase", dumpPath, folder.File("missing/x.txt")},
       "Doh ! I could not create script file, please check the file name is valid.\n"},
      {{"reabank", dumpPath, ""},
       "You need to enter the name of the SysEx file to read, and the name for the script file, "
       "before I can generate anything ;-)\n"},
      {{"midnam", folder.File("missing.syx"), folder.File("old.txt")},
       "Doh ! I could not parse that SysEx file because file was not found.\n"},
      {{"reabank", folder.File("broken.syx"), "-"},
       "Doh ! I could not parse that SysEx file because file is not a valid Korg MS2000 SysEx "
       "file, or may be corrupt.\n"},
      {{"midnam", dumpPath, folder.File("missing/x.midnam")},
       "Doh ! I could not create script file, please check the file name is valid.\n"},
      {{"reabank", dumpPath, folder.Path().string()},
       "Doh ! I could not create script file, please check the file name is valid.\n"},
      {{"names", folder.File("old.txt")},
       "Doh ! I could not parse that SysEx file because file is not a valid Korg MS2000 SysEx "
       "file.\n"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = Run(c.args);
    EXPECT_EQ(outcome.status, 1) << c.args[0];
    EXPECT_EQ(outcome.err, c.err);
    EXPECT_EQ(outcome.out, "");
  }
  EXPECT_EQ(ReadFile(folder.File("old.txt")), "old");
}

TEST_F(Cli, RejectsWrongUsageWithStatusTwo) {
  const std::vector<std::vector<std::string>> cases = {{},
                                                       {"cubase"},
                                                       {"cubase", dumpPath},
                                                       {"sonar", dumpPath, "a", "b"},
                                                       {"names"},
                                                       {"names", dumpPath, "--format", "xml"},
                                                       {"names", dumpPath, "--format"},
                                                       {"names", dumpPath, dumpPath},
                                                       {"reabank", dumpPath},
                                                       {"midnam", dumpPath, "a", "b"},
                                                       {"CUBASE", dumpPath, "x.txt"},
                                                       {"--bogus"}};
  for (const auto& args : cases) {
    const Outcome outcome = Run(args);
    EXPECT_EQ(outcome.status, 2) << args.size();
    EXPECT_EQ(outcome.err.rfind("Usage: quillmoth-cli", 0), 0u);
  }
}

TEST_F(Cli, ListsNamesAsLabelAndName) {
  const Outcome outcome = Run({"names", dumpPath});
  ASSERT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out.rfind("A01 Patch 000   \nA02 Patch 001   \n", 0), 0u);
  EXPECT_EQ(outcome.out.size(), 128u * 17);
  EXPECT_NE(outcome.out.find("\nH16 Patch 127   \n"), std::string::npos);
}

TEST_F(Cli, WritesEachFormatToAFileOrWithDashToStandardOutput) {
  const CPatchBank bank = LoadedBank();
  const std::pair<const char*, std::string> cases[] = {
      {"reabank", RenderWith(WriteReaBank, bank)},
      {"midnam", RenderWith(WriteMidnam, bank)},
      {"cubase", RenderScript(ScriptFormat::Cubase, bank, dumpPath)},
      {"sonar", RenderScript(ScriptFormat::Sonar, bank, dumpPath)},
  };
  const std::string file = folder.File("out");
  for (const auto& [command, expected] : cases) {
    const Outcome toFile = Run({command, dumpPath, file});
    EXPECT_EQ(toFile.status, 0) << command;
    EXPECT_EQ(toFile.out + toFile.err, "") << command;
    EXPECT_EQ(ReadFile(file), expected) << command;

    const Outcome toStdout = Run({command, dumpPath, "-"});
    EXPECT_EQ(toStdout.status, 0) << command;
    EXPECT_EQ(toStdout.err, "") << command;
    EXPECT_EQ(toStdout.out, expected) << command;
  }
  EXPECT_FALSE(std::filesystem::exists(folder.File("-")));
}

TEST_F(Cli, ListsNamesInTheChosenFormat) {
  const CPatchBank bank = LoadedBank();
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"names", dumpPath, "--format", "text"}, RenderWith(WriteNameListText, bank)},
      {{"names", "--format", "json", dumpPath}, RenderWith(WriteNameListJson, bank)},
      {{"names", dumpPath, "--format", "csv"}, RenderWith(WriteNameListCsv, bank)},
  };
  for (const auto& [args, expected] : cases) {
    const Outcome outcome = Run(args);
    EXPECT_EQ(outcome.status, 0) << testing::PrintToString(args);
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.out, expected) << testing::PrintToString(args);
  }
}

TEST_F(Cli, AFailedWriteToStandardOutputIsTheWriteFailedWarning) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full to fill";
  const std::vector<std::vector<std::string>> cases = {
      {"reabank", dumpPath, "-"}, {"midnam", dumpPath, "-"},
      {"cubase", dumpPath, "-"},  {"sonar", dumpPath, "-"},
      {"names", dumpPath},        {"names", dumpPath, "--format", "csv"}};
  for (const auto& args : cases) {
    const Outcome outcome = Run(args, "/dev/full");
    EXPECT_EQ(outcome.status, 1) << args[0];
    EXPECT_EQ(outcome.err,
              "Doh ! I could not write the whole script file, is the disk full ? Any old script "
              "file is left as it was.\n")
        << args[0];
  }
}

TEST_F(Cli, AnswersHelpAndVersion) {
  const Outcome help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* text : {"quillmoth-cli cubase SYSEX SCRIPT", "quillmoth-cli reabank SYSEX OUT",
                           "quillmoth-cli midnam SYSEX OUT", "--format text|json|csv", "Logic"}) {
    EXPECT_NE(help.out.find(text), std::string::npos) << text;
  }
  const Outcome version = Run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "quillmoth-cli " QUILLMOTH_VERSION "\n");
}

}  // namespace
