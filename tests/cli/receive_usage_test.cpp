// receive's arguments: a wrong one is a usage error that names it, before any MIDI.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "tests/support/test_files.h"

namespace {

TEST(ReceiveUsage, RefusesWrongArgumentsWithStatusTwo) {
  CTempFolder folder;
  const std::string usage =
      "\nUsage: quillmoth-cli receive [OPTIONS] OUT.syx            ask the synth for a dump over "
      "MIDI and save it\nSee quillmoth-cli receive --help.\n";
  struct Case {
    std::string args;
    std::string problem;
  };
  const Case cases[] = {
      {"", "OUT.syx is required"},
      {"--kind programs", "OUT.syx is required"},
      {"a.syx b.syx", "unexpected argument \"b.syx\""},
      {"--bogus a.syx", "unknown option \"--bogus\""},
      {"a.syx --in", "--in needs PORT"},
      {"--then cubase a.syx", "--then needs FORMAT SCRIPT"},
      {"--channel 0 a.syx", "--channel takes 1 to 16"},
      {"--channel 17 a.syx", "--channel takes 1 to 16"},
      {"--channel=1x a.syx", "--channel takes 1 to 16"},
      {"--kind everything a.syx", "--kind \"everything\" is not one of programs, current, all"},
      {"- --then cubase x.txt", "--then reads OUT.syx, so it cannot be -"},
      {"a.syx --then logic x.txt", "--then \"logic\" is not one of cubase, sonar, reabank, midnam"},
      {"--synth micro a.syx", "--synth \"micro\" is not one of ms2000, microkorg"},
      {"a.syx --synth", "--synth needs ms2000|microkorg"},
      {"--api nosuch a.syx", "unknown MIDI system \"nosuch\": this build knows alsa, jack"},
  };
  for (const Case& c : cases) {
    const std::string command = std::string("cd '") + folder.Path().string() + "' && '" +
                                QUILLMOTH_CLI + "' receive " + c.args + " 2>stderr";
    const int raw = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 2) << c.args;
    EXPECT_EQ(ReadFile(folder.File("stderr")), "quillmoth-cli receive: " + c.problem + usage)
        << c.args;
    EXPECT_EQ(folder.EntryCount(), 1u) << c.args;  // stderr only
  }
}

// Their help, as a terminal of 80 columns shows it without wrapping a line itself.
TEST(ReceiveUsage, PortsAndReceiveHelpFitEightyColumns) {
  CTempFolder folder;
  for (const char* command : {"ports", "receive"}) {
    const std::string run = std::string("'") + QUILLMOTH_CLI + "' " + command + " --help >'" +
                            folder.File("help") + "'";
    ASSERT_EQ(std::system(run.c_str()), 0) << command;
    std::istringstream help(ReadFile(folder.File("help")));
    int lines = 0;
    for (std::string line; std::getline(help, line); ++lines) {
      EXPECT_LE(line.size(), 80u) << command << ": " << line;
    }
    EXPECT_GT(lines, 4) << command;
  }
}

}  // namespace
