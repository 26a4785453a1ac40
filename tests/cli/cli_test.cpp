// quillmoth-cli as scripts use it: exit status, stderr, and the files it leaves.
#include <gtest/gtest.h>
#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "generate/format_writer.h"
#include "generate/formats.h"
#include "generate/midnam_writer.h"
#include "generate/name_list_writers.h"
#include "generate/reabank_writer.h"
#include "generate/script_writers.h"
#include "tests/support/dump_builder.h"
#include "tests/support/midi_file_builder.h"
#include "tests/support/run_program.h"
#include "tests/support/test_files.h"

namespace {

using Outcome = CProgramOutcome;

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
    return RunProgram(QUILLMOTH_CLI, args, folder, stdoutPath);
  }

  CTempFolder folder;
  const std::string dumpPath = folder.File("factory bank.syx");
};

TEST_F(Cli, WritesTheSameFilesAsTheButtonsSilently) {
  CPatchBank bank;
  ASSERT_TRUE(bank.LoadSysEx(dumpPath));
  const std::string script = folder.File("out.txt");
  using Case = std::pair<const char*, FormatWriter>;
  for (const auto& [command, writer] :
       {Case{"cubase", &WriteCubaseScript}, Case{"sonar", &WriteSonarScript}}) {
    const Outcome outcome = Run({command, dumpPath, script});
    EXPECT_EQ(outcome.status, 0) << command;
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(ReadFile(script), Render(writer, bank, {dumpPath, CSynthModel(), ""})) << command;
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
       "Doh ! I could not create script file, its folder does not exist.\n"},
      {{"reabank", dumpPath, ""},
       "You need to enter the name of the SysEx file to read, and the name for the script file, "
       "before I can generate anything ;-)\n"},
      {{"midnam", folder.File("missing.syx"), folder.File("old.txt")},
       "Doh ! I could not parse that SysEx file because file was not found.\n"},
      {{"reabank", folder.File("broken.syx"), "-"},
       "Doh ! I could not parse that SysEx file because it is cut short: only 37162 of the 37163 "
       "bytes of a program dump arrived.\n"},
      {{"midnam", dumpPath, folder.File("missing/x.midnam")},
       "Doh ! I could not create script file, its folder does not exist.\n"},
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

// Windows hands over wide characters, which the ANSI argv could not hold; the comment line names
// the dump in the system's code page, as the Windows program always did.
TEST_F(Cli, TakesNonAsciiPathsAndNamesTheDumpInTheSystemCodePage) {
#ifdef _WIN32
  if (::GetACP() != 1252) GTEST_SKIP() << "the expected comment is written for code page 1252";
  const std::string inComment = "Caf\xe9 \x80 ?.syx";
#else
  const std::string inComment = "Caf\xc3\xa9 \xe2\x82\xac \xe6\x97\xa5.syx";  // as given
#endif
  const std::string dump = folder.File("Caf\xc3\xa9 \xe2\x82\xac \xe6\x97\xa5.syx");  // Café € 日
  const std::string script = folder.File(
      "\xe6\x97\xa5 \xc3\x9c"
      "bersicht.txt");  // 日 Übersicht
  WriteFile(dump, AsText(BuildDump(kFunctionPrograms)));
  const Outcome outcome = Run({"cubase", dump, script});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_NE(ReadFile(script).find("\r\n[comment] " + folder.File("") + inComment + "\r\n"),
            std::string::npos);
  EXPECT_EQ(Run({"cubase", dump, "-"}).out, ReadFile(script));
}

// A usage error names the problem first, then shows how the command is used.
TEST_F(Cli, NamesTheUsageErrorAndExitsWithStatusTwo) {
  const std::string cubase =
      "Usage: quillmoth-cli cubase SYSEX SCRIPT                  write a Cubase patch-name script\n"
      "See quillmoth-cli cubase --help.\n";
  const std::string sonar =
      "Usage: quillmoth-cli sonar SYSEX SCRIPT                   write a Sonar instrument "
      "definition\n"
      "See quillmoth-cli sonar --help.\n";
  const std::string reabank =
      "Usage: quillmoth-cli reabank SYSEX OUT                    write a REAPER bank/program file\n"
      "See quillmoth-cli reabank --help.\n";
  const std::string names =
      "Usage: quillmoth-cli names SYSEX [--format text|json|csv] list the 128 programs\n"
      "See quillmoth-cli names --help.\n";
  const std::string midnam =
      "Usage: quillmoth-cli midnam SYSEX OUT [--model NAME]      write a MIDI Name Document\n"
      "See quillmoth-cli midnam --help.\n";
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const Case cases[] = {
      {{"cubase"}, "quillmoth-cli cubase: SYSEX is required\n" + cubase},
      {{"cubase", dumpPath}, "quillmoth-cli cubase: SCRIPT is required\n" + cubase},
      {{"sonar", dumpPath, "a", "b"}, "quillmoth-cli sonar: unexpected argument \"b\"\n" + sonar},
      {{"reabank", "--force", dumpPath, "x"},
       "quillmoth-cli reabank: unknown option \"--force\"\n" + reabank},
      {{"reabank", "-bank.syx", "x"},
       "quillmoth-cli reabank: unknown option \"-bank.syx\" (a path that starts with - goes after "
       "--)\n" +
           reabank},
      {{"names"}, "quillmoth-cli names: SYSEX is required\n" + names},
      {{"names", dumpPath, "--format", "xml"},
       "quillmoth-cli names: --format \"xml\" is not one of text, json, csv\n" + names},
      {{"names", dumpPath, "--format=XML"},
       "quillmoth-cli names: --format \"XML\" is not one of text, json, csv\n" + names},
      {{"names", dumpPath, "--format"},
       "quillmoth-cli names: --format needs text|json|csv\n" + names},
      {{"names", dumpPath, dumpPath},
       "quillmoth-cli names: unexpected argument \"" + dumpPath + "\"\n" + names},
      {{"midnam", dumpPath, "x", "--model"}, "quillmoth-cli midnam: --model needs NAME\n" + midnam},
      {{"midnam", dumpPath, "x", "--model", " MS2000"},
       "quillmoth-cli midnam: --model takes a name without control characters or spaces at "
       "either end\n" +
           midnam},
      {{"midnam", dumpPath, "x", "--model", "MS\t2000"},
       "quillmoth-cli midnam: --model takes a name without control characters or spaces at "
       "either end\n" +
           midnam},
      {{"cubase", dumpPath, "x", "--model", "MS2000"},
       "quillmoth-cli cubase: unknown option \"--model\"\n" + cubase},
  };
  for (const Case& c : cases) {
    const Outcome outcome = Run(c.args);
    EXPECT_EQ(outcome.status, 2) << testing::PrintToString(c.args);
    EXPECT_EQ(outcome.err, c.err);
    EXPECT_EQ(outcome.out, "");
  }
}

// Ardour keeps one document per model, so a second dump's file needs a name of its own.
TEST_F(Cli, NamesTheMidnamModelGivenAnywhereOnTheLine) {
  const CPatchBank bank = LoadedBank();
  const std::string file = folder.File("live.midnam");
  const std::vector<std::vector<std::string>> cases = {
      {"midnam", dumpPath, file, "--model", "MS2000 Live"},
      {"midnam", "--model", "MS2000 Live", dumpPath, file},
      {"midnam", "--model=MS2000 Live", dumpPath, file}};
  for (const auto& args : cases) {
    const Outcome outcome = Run(args);
    EXPECT_EQ(outcome.status, 0) << testing::PrintToString(args);
    EXPECT_EQ(outcome.out + outcome.err, "");
    EXPECT_EQ(ReadFile(file), Render(WriteMidnam, bank, {"", CSynthModel(), "MS2000 Live"}))
        << testing::PrintToString(args);
  }
  EXPECT_EQ(Run({"midnam", dumpPath, "-"}).out, Render(WriteMidnam, bank));
}

// Without a known command, the usage of every command follows the problem.
TEST_F(Cli, NamesAnUnknownOrMissingCommandAndListsThemAll) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{}, "quillmoth-cli: no command given\n"},
      {{"CUBASE", dumpPath, "x.txt"}, "quillmoth-cli: unknown command \"CUBASE\"\n"},
      {{"--bogus"}, "quillmoth-cli: unknown option \"--bogus\"\n"},
      {{"--version", "extra"}, "quillmoth-cli: unknown command \"extra\"\n"},
  };
  const Outcome help = Run({"--help"});
  const std::string usage = help.out.substr(0, help.out.find("\n\n") + 1);
  EXPECT_EQ(usage.rfind("Usage: quillmoth-cli cubase SYSEX SCRIPT ", 0), 0u) << usage;
  for (const auto& [args, problem] : cases) {
    const Outcome outcome = Run(args);
    EXPECT_EQ(outcome.status, 2) << testing::PrintToString(args);
    EXPECT_EQ(outcome.err, problem + usage + "See quillmoth-cli --help.\n");
  }
}

// Values with = or after the option, and -- before paths that look like options.
TEST_F(Cli, TakesOptionValuesEitherWayAndPathsAfterDoubleDash) {
  const CPatchBank bank = LoadedBank();
  const std::string json = Render(WriteNameListJson, bank);
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"names", "--format=json", dumpPath}, {"names", dumpPath, "--format", "json"}}) {
    const Outcome outcome = Run(args);
    EXPECT_EQ(outcome.status, 0) << testing::PrintToString(args);
    EXPECT_EQ(outcome.out, json);
  }
  const CWorkingFolder inFolder(folder.Path());
  WriteFile(folder.File("-dump.syx"), AsText(BuildDump(kFunctionPrograms)));
  const Outcome dashed = Run({"sonar", "--", "-dump.syx", "-out.ins"});
  EXPECT_EQ(dashed.status, 0) << dashed.err;
  EXPECT_EQ(ReadFile(folder.File("-out.ins")),
            Render(WriteSonarScript, bank, {"-dump.syx", CSynthModel(), ""}));
}

TEST_F(Cli, ListsNamesAsLabelAndName) {
  const Outcome outcome = Run({"names", dumpPath});
  ASSERT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out.rfind("A01 Patch 000   \nA02 Patch 001   \n", 0), 0u);
  EXPECT_EQ(outcome.out.size(), 128u * 17);
  EXPECT_NE(outcome.out.find("\nH16 Patch 127   \n"), std::string::npos);
}

// The dump inside a MIDI file or among other messages reads as the plain dump does; --verbose says
// which one was read, on stderr only.
TEST_F(Cli, ReadsTheDumpOutOfOtherFilesAndSaysWhichWithVerbose) {
  const Bytes dump = BuildDump(kFunctionPrograms);
  const Bytes reply = {0xF0, 0x7E, 0x00, 0x06, 0x02, 0x42, 0x58, 0x00, 0xF7};
  WriteFile(folder.File("bank.mid"),
            AsText(MidiFile(1, {TrackChunk({MetaEvent(0x51, {0x07, 0xA1, 0x20})}),
                                TrackChunk(ExclusiveEvents(dump, 512))})));
  WriteFile(folder.File("capture.syx"), AsText(Concatenated({reply, dump})));
  Bytes other = BuildDump(kFunctionPrograms, NumberedPatches(128), 3);
  other[200] ^= 1;
  WriteFile(folder.File("two.syx"), AsText(Concatenated({reply, dump, other})));
  const Outcome plain = Run({"names", dumpPath});
  ASSERT_EQ(plain.status, 0);
  const CWorkingFolder inFolder(folder.Path());  // the paths as a user types them

  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const Case cases[] = {
      {{"names", "bank.mid"}, ""},
      {{"names", "--verbose", "bank.mid"},
       "read the program dump (37163 bytes) from track 2 of bank.mid\n"},
      {{"names", "capture.syx", "--verbose"},
       "read the program dump (37163 bytes) from message 2 of capture.syx\n"},
      {{"names", "--verbose", dumpPath},
       "read the program dump (37163 bytes) from " + dumpPath + "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[1]);
    const Outcome outcome = Run(c.args);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, c.err);
    EXPECT_EQ(outcome.out, plain.out);
  }
  const Outcome verbose = Run({"cubase", "--verbose", "bank.mid", "bank.txt"});
  EXPECT_EQ(verbose.err, "read the program dump (37163 bytes) from track 2 of bank.mid\n");
  EXPECT_EQ(ReadFile(folder.File("bank.txt")),
            Render(WriteCubaseScript, LoadedBank(), {"bank.mid", CSynthModel(), ""}));

  const Outcome two = Run({"names", "--verbose", "two.syx"});
  EXPECT_EQ(two.status, 1);
  EXPECT_EQ(two.err,
            "Doh ! I could not parse that SysEx file because file holds two different MS2000 "
            "program dumps, so it is not clear which to read.\n");
  EXPECT_EQ(two.out, "");
}

// Every writing command of the table (formats_test checks each entry against its writer).
TEST_F(Cli, WritesEachFormatToAFileOrWithDashToStandardOutput) {
  const CPatchBank bank = LoadedBank();
  const std::string file = folder.File("out");
  for (const CFormat& format : Formats()) {
    if (format.target != FormatTarget::File) continue;
    const std::string command = format.command;
    const std::string expected = RenderFormat(format, bank, {dumpPath, CSynthModel(), ""});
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
  EXPECT_EQ(Run({"names", dumpPath}).out, Render(WriteNameListText, bank)) << "the default";
  for (const CFormat& format : Formats()) {
    if (format.target != FormatTarget::List) continue;
    const std::vector<std::string> args = {format.command, dumpPath, "--format", format.name};
    const std::string expected = RenderFormat(format, bank, {});
    const Outcome outcome = Run(args);
    EXPECT_EQ(outcome.status, 0) << testing::PrintToString(args);
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.out, expected) << testing::PrintToString(args);
  }
}

TEST_F(Cli, SynthChoosesTheLabelsOfEveryFormatWhereverItStands) {
  const CPatchBank bank = LoadedBank();
  const CSynthModel microKorg(Synth::MicroKorg);
  const std::string file = folder.File("mk");
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"cubase", "--synth", "microkorg", dumpPath, file},
       Render(WriteCubaseScript, bank, {dumpPath, microKorg, ""})},
      {{"sonar", dumpPath, "--synth", "microKORG", file},
       Render(WriteSonarScript, bank, {dumpPath, microKorg, ""})},
      {{"reabank", dumpPath, file, "--synth", "microkorg"},
       Render(WriteReaBank, bank, {"", microKorg, ""})},
      {{"midnam", "--synth", "microkorg", dumpPath, file},
       Render(WriteMidnam, bank, {"", microKorg, ""})},
      {{"cubase", "--synth", "ms2000", dumpPath, file},
       Render(WriteCubaseScript, bank, {dumpPath, CSynthModel(), ""})},
      {{"midnam", dumpPath, file, "--synth", "ms2000"}, Render(WriteMidnam, bank)},
  };
  for (const auto& [args, expected] : cases) {
    const Outcome outcome = Run(args);
    EXPECT_EQ(outcome.status, 0) << testing::PrintToString(args) << outcome.err;
    EXPECT_EQ(outcome.out + outcome.err, "");
    EXPECT_EQ(ReadFile(file), expected) << testing::PrintToString(args);
  }
  const std::pair<std::vector<std::string>, std::string> lists[] = {
      {{"names", "--synth", "microkorg", dumpPath},
       Render(WriteNameListText, bank, {"", microKorg, ""})},
      {{"names", dumpPath, "--format", "CSV", "--synth", "MicroKorg"},
       Render(WriteNameListCsv, bank, {"", microKorg, ""})},
      {{"cubase", dumpPath, "-", "--synth", "microkorg"},
       Render(WriteCubaseScript, bank, {dumpPath, microKorg, ""})},
  };
  for (const auto& [args, expected] : lists) {
    const Outcome outcome = Run(args);
    EXPECT_EQ(outcome.status, 0) << testing::PrintToString(args) << outcome.err;
    EXPECT_EQ(outcome.out, expected) << testing::PrintToString(args);
  }
}

TEST_F(Cli, RefusesAnUnknownSynthOrAMissingOneWithStatusTwo) {
  const std::string file = folder.File("never");
  const auto usage = [](const std::string& line, const char* command) {
    return "Usage: quillmoth-cli " + line + "\nSee quillmoth-cli " + command + " --help.\n";
  };
  const std::string reabank =
      usage("reabank SYSEX OUT                    write a REAPER bank/program file", "reabank");
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"reabank", "--synth", "micro-KORG", dumpPath, file},
       "quillmoth-cli reabank: --synth \"micro-KORG\" is not one of ms2000, microkorg\n" + reabank},
      {{"reabank", "--synth=ms2000r", dumpPath, file},
       "quillmoth-cli reabank: --synth \"ms2000r\" is not one of ms2000, microkorg\n" + reabank},
      {{"names", dumpPath, "--synth", ""},
       "quillmoth-cli names: --synth \"\" is not one of ms2000, microkorg\n" +
           usage("names SYSEX [--format text|json|csv] list the 128 programs", "names")},
      {{"cubase", dumpPath, file, "--synth"},
       "quillmoth-cli cubase: --synth needs ms2000|microkorg\n" +
           usage("cubase SYSEX SCRIPT                  write a Cubase patch-name script",
                 "cubase")},
  };
  for (const auto& [args, err] : cases) {
    const Outcome outcome = Run(args);
    EXPECT_EQ(outcome.status, 2) << testing::PrintToString(args);
    EXPECT_EQ(outcome.err, err);
    EXPECT_FALSE(std::filesystem::exists(file));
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

TEST_F(Cli, AnswersHelpAndVersionOnStandardOutput) {
  const Outcome help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  for (const char* text :
       {"quillmoth-cli cubase SYSEX SCRIPT", "quillmoth-cli reabank SYSEX OUT",
        "quillmoth-cli midnam SYSEX OUT", "--format text|json|csv", "Logic",
        "Exit status: 0 on success", "--synth ms2000|microkorg", "A.11 to A.88 and b.11 to b.88"}) {
    EXPECT_NE(help.out.find(text), std::string::npos) << text;
  }
  EXPECT_EQ(Run({"-h"}).out, help.out);
  const Outcome version = Run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "quillmoth-cli " QUILLMOTH_VERSION "\n");

  // Each command's own help, even where the command's arguments are missing or wrong.
  const std::pair<std::vector<std::string>, const char*> commands[] = {
      {{"cubase", "--help"}, "Usage: quillmoth-cli cubase [OPTIONS] SYSEX SCRIPT\n"},
      {{"midnam", dumpPath, "-h"}, "Usage: quillmoth-cli midnam [OPTIONS] SYSEX OUT\n"},
      {{"names", "--help"}, "  --format text|json|csv  the list's form: text, json or csv\n"},
  };
  for (const auto& [args, text] : commands) {
    const Outcome outcome = Run(args);
    EXPECT_EQ(outcome.status, 0) << testing::PrintToString(args);
    EXPECT_EQ(outcome.err, "");
    EXPECT_NE(outcome.out.find(text), std::string::npos) << outcome.out;
  }
}

// A terminal of 80 columns shows each command's help without a line wrapped by the terminal.
TEST_F(Cli, EachCommandsHelpFitsEightyColumns) {
  for (const CFormat& format : Formats()) {
    const std::string command = format.target == FormatTarget::File ? format.command : "names";
    std::istringstream help(Run({command, "--help"}).out);
    int lines = 0;
    for (std::string line; std::getline(help, line); ++lines) {
      EXPECT_LE(line.size(), 80u) << command << ": " << line;
    }
    EXPECT_GT(lines, 5) << command;
  }
}

TEST_F(Cli, HelpAndVersionFailWhenStandardOutputTakesNothing) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full to fill";
  for (const auto& args :
       std::vector<std::vector<std::string>>{{"--help"}, {"--version"}, {"sonar", "--help"}}) {
    EXPECT_EQ(Run(args, "/dev/full").status, 1) << args[0];
  }
}

// The man page's synopsis lists what the table of formats offers.
TEST(CliManPage, ListsEveryFormatOfTheTable) {
  const std::string page = ReadFile(QUILLMOTH_MAN_PAGE);
  std::string lists;
  std::string files;
  for (const CFormat& format : Formats()) {
    if (format.target == FormatTarget::List) {
      lists += (lists.empty() ? "" : " | ") + std::string(format.name);
      continue;
    }
    files += (files.empty() ? "" : " | ") + std::string(format.name);
    const std::string synopsis = std::string("\n.B quillmoth-cli ") + format.command +
                                 "\n.I SYSEX " + (format.inDialog ? "SCRIPT" : "OUT") + "\n";
    EXPECT_NE(page.find(synopsis), std::string::npos) << synopsis;
    EXPECT_NE(page.find(std::string("\n.BI ") + format.command + " \" SYSEX "), std::string::npos)
        << format.command << " is described";
  }
  EXPECT_NE(page.find("\n.RB [ \\-\\-format\n.BR " + lists + " ]\n"), std::string::npos) << lists;
  EXPECT_NE(page.find("\n.RB [ \\-\\-then\n.BR " + files + "\n"), std::string::npos) << files;
}

}  // namespace
