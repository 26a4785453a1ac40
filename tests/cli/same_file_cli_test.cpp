// quillmoth-cli refuses to write a patch-name file over the dump it reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generate/formats.h"
#include "generate/messages.h"
#include "tests/support/dump_builder.h"
#include "tests/support/run_program.h"
#include "tests/support/test_files.h"

namespace {

TEST(CliSameFile, EveryWritingCommandRefusesWithStatusOneAndKeepsTheDump) {
  const CTempFolder folder;
  const std::string dump{AsText(BuildDump(kFunctionPrograms))};
  WriteFile(folder.File("bank.syx"), dump);
  // Run inside the folder, so that relative names reach the dump as a shell's user types them.
  const CWorkingFolder inFolder(folder.Path());
#ifdef _WIN32
  const std::vector<std::string> outputs = {"bank.syx", ".\\bank.syx", "BANK.Syx",
                                            folder.File("bank.syx")};
#else
  const std::vector<std::string> outputs = {"bank.syx", "./bank.syx", folder.File("bank.syx")};
#endif
  for (const CFormat& format : Formats()) {
    if (format.target != FormatTarget::File) continue;
    for (const std::string& output : outputs) {
      SCOPED_TRACE(std::string(format.command) + " bank.syx " + output);
      const CProgramOutcome outcome =
          RunProgram(QUILLMOTH_CLI, {format.command, "bank.syx", output}, folder);
      EXPECT_EQ(outcome.status, 1);
      EXPECT_EQ(outcome.err, std::string(kMsgSameFile) + "\n");
      EXPECT_EQ(outcome.out, "");
      EXPECT_EQ(ReadFile(folder.File("bank.syx")), dump);
    }
  }
}

}  // namespace
