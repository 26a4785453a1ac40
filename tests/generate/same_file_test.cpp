// The generation command never writes its output over the dump it reads, however the output's
// path names it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "generate/generate_command.h"
#include "generate/messages.h"
#include "generate/same_file.h"
#include "tests/support/dump_builder.h"
#include "tests/support/recording_host.h"
#include "tests/support/test_files.h"

namespace {

namespace fs = std::filesystem;

class SameFile : public testing::Test {
 protected:
  void SetUp() override {
    WriteFile(dumpPath, dump);
    fs::create_directory(folder.Path() / "sub");
  }

  // The other names of the dump file that a user may type or a chooser may hand over.
  std::vector<std::string> OtherNames() const {
    const std::string separator(1, fs::path::preferred_separator);
    std::vector<std::string> names = {
        dumpPath,
        folder.Path().u8string() + separator + "." + separator + "bank.syx",
        folder.File("sub") + separator + ".." + separator + "bank.syx",
    };
    std::error_code error;
    fs::create_hard_link(folder.Path() / "bank.syx", folder.Path() / "hard.syx", error);
    EXPECT_FALSE(error) << "a hard link: " << error.message();
    names.push_back(folder.File("hard.syx"));
#ifdef _WIN32
    names.push_back(folder.File("BANK.SYX"));  // Windows' file names ignore case
#else
    fs::create_symlink("bank.syx", folder.Path() / "link.syx", error);
    EXPECT_FALSE(error) << "a symbolic link: " << error.message();
    names.push_back(folder.File("link.syx"));
    // Relative to the working folder, as the command line takes paths.
    const std::string relative = fs::relative(folder.Path() / "bank.syx").string();
    names.push_back(relative);
#endif
    return names;
  }

  CTempFolder folder;
  const std::string dumpPath = folder.File("bank.syx");
  const std::string dump{AsText(BuildDump(kFunctionPrograms))};
};

TEST_F(SameFile, NamesTheDumpThroughEveryOtherPathAndNothingElse) {
  for (const std::string& name : OtherNames()) {
    EXPECT_TRUE(NamesSameFile(name, dumpPath)) << name;
    EXPECT_TRUE(NamesSameFile(dumpPath, name)) << name;
  }
  WriteFile(folder.File("copy.syx"), dump);
  for (const std::string& other : {folder.File("copy.syx"), folder.File("missing.syx"),
                                   folder.Path().u8string(), std::string(), folder.File("sub")}) {
    EXPECT_FALSE(NamesSameFile(other, dumpPath)) << other;
  }
  EXPECT_FALSE(NamesSameFile(folder.File("missing.syx"), folder.File("missing.syx")))
      << "nothing there, so nothing to lose";
}

// Every front end's way in: the dialog's buttons, and the command line's file formats with a
// standard output beside them.
TEST_F(SameFile, RefusesWithAWarningWritesNothingAndKeepsTheDump) {
  const std::vector<std::string> names = OtherNames();
  const std::size_t entries = folder.EntryCount();
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    for (const ScriptFormat format : {ScriptFormat::Cubase, ScriptFormat::Sonar}) {
      CRecordingHost host;
      GeneratePatchNameScript(dumpPath, name, format, host);
      ExpectOnlyWarning(host, kMsgSameFile);
    }
    for (const CFormat& format : Formats()) {
      if (format.target != FormatTarget::File) continue;
      CRecordingHost host;
      CGenerationRequest request;
      request.format = &format;
      request.render.sysexPath = name;
      request.outPath = dumpPath;
      request.standardOutput = [](std::string_view) { return true; };
      EXPECT_FALSE(GeneratePatchNames(request, host)) << format.command;
      ExpectOnlyWarning(host, kMsgSameFile);
    }
    EXPECT_EQ(ReadFile(dumpPath), dump);
  }
  EXPECT_EQ(folder.EntryCount(), entries) << "no temporary left behind";
}

}  // namespace
