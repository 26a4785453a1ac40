// ports and receive in the Windows build, under Wine in a prefix without MIDI devices
// (scripts/windows-cross turns Wine's audio drivers off there).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/run_program.h"
#include "tests/support/test_files.h"

namespace {

constexpr char kNoPorts[] =
    "no MIDI ports found on Windows MultiMedia: connect the synth's MIDI interface, or start the "
    "program that provides the ports\n";

TEST(CliMidiWindows, WithoutDevicesPortsAndReceiveSayThatNoPortsWereFound) {
  const CTempFolder folder;
  const std::string dump = folder.File("my dumps Ü/bänk 1.syx");
  std::filesystem::create_directories(std::filesystem::u8path(folder.File("my dumps Ü")));
  // A port name or a path split at its spaces would be a second OUT.syx: a usage error, status 2.
  for (const auto& args : {std::vector<std::string>{"ports"},
                           {"receive", "--in", "UM-ONE MIDI 1", "--out", "Port Ü 2", dump},
                           {"receive", "--in", "0", dump, "--then", "cubase", dump + " .txt"}}) {
    const CProgramOutcome outcome = RunProgram(QUILLMOTH_CLI, args, folder);
    EXPECT_EQ(outcome.status, 1) << args[0];
    EXPECT_EQ(outcome.out, "") << args[0];
    EXPECT_EQ(outcome.err, kNoPorts) << args[0];
  }
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::u8path(dump)));
}

TEST(CliMidiWindows, NamesWinMMAsTheOnlySystemAndEchoesAnUnknownOneIntact) {
  const CTempFolder folder;
  const CProgramOutcome outcome = RunProgram(QUILLMOTH_CLI, {"ports", "--api", "wïn mm ✓"}, folder);
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.err,
            "quillmoth-cli ports: unknown MIDI system \"wïn mm ✓\": this build knows winmm\n"
            "Usage: quillmoth-cli ports [--api NAME]                   list the MIDI inputs and "
            "outputs\nSee quillmoth-cli ports --help.\n");
}

// Every help that offers --api names the systems this build knows, and no other.
TEST(CliMidiWindows, HelpOffersWinMMForApi) {
  const CTempFolder folder;
  for (const auto& args :
       {std::vector<std::string>{"--help"}, {"ports", "--help"}, {"receive", "--help"}}) {
    const CProgramOutcome outcome = RunProgram(QUILLMOTH_CLI, args, folder);
    EXPECT_EQ(outcome.status, 0) << args[0];
    EXPECT_NE(outcome.out.find("the MIDI system: winmm"), std::string::npos) << outcome.out;
    EXPECT_EQ(outcome.out.find("alsa"), std::string::npos) << outcome.out;
    EXPECT_EQ(outcome.out.find("jack"), std::string::npos) << outcome.out;
  }
}

}  // namespace
