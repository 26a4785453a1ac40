// Choosing ports by number and by name part, and the texts when that fails.
#include "midi/port_selection.h"

#include <gtest/gtest.h>

namespace {

const std::vector<std::string> kInputs = {"Midi Through:Midi Through Port-0 14:0",
                                          "UM-ONE:UM-ONE MIDI 1 20:0", "MS2000:MS2000 MIDI 1 24:0"};
const char kList[] =
    "  0: Midi Through:Midi Through Port-0 14:0\n"
    "  1: UM-ONE:UM-ONE MIDI 1 20:0\n"
    "  2: MS2000:MS2000 MIDI 1 24:0\n";

TEST(SelectPort, ChoosesByNumberOrByPartOfTheName) {
  struct Case {
    std::vector<std::string> names;
    std::string selector;
    unsigned index;
  };
  const Case cases[] = {
      {kInputs, "1", 1},         {kInputs, "um-one", 1}, {kInputs, "ms2000", 2},
      {kInputs, "Through", 0},   {{"Only one"}, "", 0},  {{"a", "ab"}, "A", 0},
      {{"x", "Port 7"}, "7", 1},
  };
  for (const Case& c : cases) {
    const CPortChoice choice = SelectPort(c.names, c.selector, "input", "--in");
    ASSERT_TRUE(choice.index.has_value()) << c.selector << ": " << choice.error;
    EXPECT_EQ(*choice.index, c.index) << c.selector;
  }
}

TEST(SelectPort, ExplainsAndListsThePortsWhenNoneFits) {
  struct Case {
    std::vector<std::string> names;
    std::string selector;
    std::string error;
  };
  const Case cases[] = {
      {{}, "1", "no MIDI output ports found"},
      {kInputs, "",
       std::string("several MIDI outputs: choose one with --out NUMBER or --out NAME\n") + kList},
      {kInputs, "Roland",
       std::string("no MIDI output matches \"Roland\"; the outputs are:\n") + kList},
      {kInputs, "3", std::string("no MIDI output matches \"3\"; the outputs are:\n") + kList},
      {kInputs, "MIDI 1",
       std::string("\"MIDI 1\" names several MIDI outputs; the outputs are:\n") + kList},
  };
  for (const Case& c : cases) {
    const CPortChoice choice = SelectPort(c.names, c.selector, "output", "--out");
    EXPECT_FALSE(choice.index.has_value()) << c.selector;
    EXPECT_EQ(choice.error, c.error) << c.selector;
  }
}

}  // namespace
