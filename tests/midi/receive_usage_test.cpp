// receive's arguments: a wrong one is a usage error, named when it is a value, before any MIDI.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "tests/support/test_files.h"

namespace {

TEST(ReceiveUsage, RefusesWrongArgumentsWithStatusTwo) {
  CTempFolder folder;
  const std::string usage = "Usage: quillmoth-cli ports [--api NAME]\n";
  struct Case {
    std::string args;
    std::string errStart;
  };
  const Case cases[] = {
      {"", usage},
      {"--kind programs", usage},
      {"a.syx b.syx", usage},
      {"--bogus a.syx", usage},
      {"a.syx --in", usage},
      {"--then cubase a.syx", usage},
      {"--channel 0 a.syx", "quillmoth-cli receive: --channel takes 1 to 16\n" + usage},
      {"--channel 17 a.syx", "quillmoth-cli receive: --channel takes 1 to 16\n" + usage},
      {"--channel 1x a.syx", "quillmoth-cli receive: --channel takes 1 to 16\n" + usage},
      {"--kind everything a.syx",
       "quillmoth-cli receive: --kind takes programs, current or all\n" + usage},
      {"- --then cubase x.txt",
       "quillmoth-cli receive: --then reads OUT.syx, so it cannot be -\n" + usage},
      {"--synth microKORG a.syx",
       "quillmoth-cli receive: --synth takes ms2000 or microkorg\n" + usage},
      {"a.syx --synth", usage},
      {"a.syx --then logic x.txt",
       "quillmoth-cli receive: --then takes cubase, sonar, reabank or midnam\n" + usage},
  };
  for (const Case& c : cases) {
    const std::string command = std::string("cd '") + folder.Path().string() + "' && '" +
                                QUILLMOTH_CLI + "' receive " + c.args + " 2>stderr";
    const int raw = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 2) << c.args;
    EXPECT_EQ(ReadFile(folder.File("stderr")).rfind(c.errStart, 0), 0u) << c.args;
    EXPECT_EQ(folder.EntryCount(), 1u) << c.args;  // stderr only
  }
}

}  // namespace
