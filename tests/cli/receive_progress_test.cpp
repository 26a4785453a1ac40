// receive's progress on stderr: the bar on a terminal ends at the whole dump once it arrived.
#include "cli/receive_progress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>

namespace {

using std::chrono::milliseconds;

constexpr std::size_t kDump = 37163;

// The last line the terminal shows: what follows the final carriage return, spaces dropped.
std::string LastBar(const std::string& written) {
  std::string line = written.substr(written.rfind('\r') + 1);
  line.erase(line.find_last_not_of(" \n") + 1);
  return line;
}

TEST(ReceiveProgress, TheBarEndsAtTheWholeDumpOnlyWhenItArrived) {
  const std::string full = "[" + std::string(30, '#') + "] 37163 of 37163 bytes, about 0 s left";
  struct Case {
    bool held;  // the input hands the answer over only once it is complete
    bool complete;
    std::string last;
  };
  const Case cases[] = {
      {false, true, full},
      {true, true, full},
      {false, false, "[" + std::string(29, '#') + "-] 37120 of 37163 bytes, about 1 s left"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.held) + std::to_string(c.complete));
    std::ostringstream out;
    CReceiveProgressReporter reporter(out, true, "asked");
    reporter.OnProgress({false, 0, kDump, milliseconds(12000), c.held});
    if (!c.held) reporter.OnProgress({true, 37120, kDump, milliseconds(20), false});
    reporter.Finish(c.complete);
    EXPECT_EQ(LastBar(out.str()), c.last);
    EXPECT_EQ(out.str().back(), '\n');
  }
}

TEST(ReceiveProgress, ElsewhereItWritesStateLinesAndNoBar) {
  std::ostringstream out;
  CReceiveProgressReporter reporter(out, false, "asked for the programs");
  reporter.OnProgress({false, 0, kDump, milliseconds(12000), false});
  reporter.OnProgress({true, 37120, kDump, milliseconds(20), false});
  reporter.Finish(true);
  EXPECT_EQ(out.str(), "asked for the programs\nreceiving the answer\n");
}

}  // namespace
