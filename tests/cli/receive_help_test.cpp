// receive's timeouts as the overview and the man page state them are the receiver's own.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "midi/dump_receiver.h"
#include "tests/support/run_program.h"
#include "tests/support/test_files.h"

namespace {

std::string Seconds(std::chrono::milliseconds time) {
  return std::to_string(time.count() / 1000) + " s";
}

TEST(ReceiveHelp, StatesTheReceiversOwnTimeouts) {
  const CReceiveTimeouts timeouts;
  const CTempFolder folder;
  const std::string overview = RunProgram(QUILLMOTH_CLI, {"--help"}, folder).out;
  EXPECT_NE(overview.find("receive gives up " + Seconds(timeouts.answer) + " after the request"),
            std::string::npos);
  EXPECT_NE(overview.find("and " + Seconds(timeouts.gap) + " after the last byte"),
            std::string::npos);
  EXPECT_NE(
      ReadFile(QUILLMOTH_MAN_PAGE)
          .find("waits " + Seconds(timeouts.answer) + " from the request for the answer and " +
                Seconds(timeouts.gap) + " between its bytes"),
      std::string::npos);
}

}  // namespace
