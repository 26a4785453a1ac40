// The generation command: what the user is told, and what is left on disk and in the profile.
#include "generate/generate_command.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <csignal>
#include <string>

#include "generate/formats.h"
#include "generate/messages.h"
#include "generate/script_writers.h"
#include "tests/support/dump_builder.h"
#include "tests/support/recording_host.h"
#include "tests/support/test_files.h"

namespace {

using Kind = CRecordingHost::Kind;

const std::string kOldScript = "old script\r\n";

class GenerateCommand : public testing::Test {
 protected:
  void SetUp() override {
    WriteFile(dumpPath, AsText(BuildDump(kFunctionPrograms)));
    WriteFile(folder.File("broken.syx"), AsText(Bytes{0xF0, 0x42, 0x30, 0x58, 0x4C, 0x00}));
    // Whole in length, but its last byte is not the closing F7.
    Bytes corrupt = BuildDump(kFunctionCurrentProgram);
    corrupt.back() = 0x00;
    WriteFile(folder.File("corrupt.syx"), AsText(corrupt));
    WriteFile(scriptPath, kOldScript);
  }

  void Run(const std::string& sysex, const std::string& script,
           ScriptFormat format = ScriptFormat::Cubase) {
    GeneratePatchNameScript(sysex, script, format, host);
  }

  void ExpectOnlyWarning(const std::string& text) { ::ExpectOnlyWarning(host, text); }

  CTempFolder folder;
  const std::string dumpPath = folder.File("factory.syx");
  const std::string scriptPath = folder.File("ms2000.txt");
  CRecordingHost host;
};

TEST_F(GenerateCommand, WritesTheFileRemembersBothPathsAndReportsSuccess) {
  using Case = std::pair<ScriptFormat, FormatWriter>;
  for (const auto& [format, writer] : {Case{ScriptFormat::Cubase, &WriteCubaseScript},
                                       Case{ScriptFormat::Sonar, &WriteSonarScript}}) {
    host = CRecordingHost();
    Run(dumpPath, scriptPath, format);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, Kind::Information);
    EXPECT_EQ(host.messages[0].text, "Successfully generated patch name script");
    CPatchBank bank;
    ASSERT_TRUE(bank.LoadSysEx(dumpPath));
    EXPECT_EQ(ReadFile(scriptPath), Render(writer, bank, {dumpPath, CSynthModel(), ""}));
    EXPECT_EQ(host.profileWrites, (std::vector<std::string>{"script", "sysex"}));
    EXPECT_EQ(host.Value("quillmru", "script"), scriptPath);
    EXPECT_EQ(host.Value("quillmru", "sysex"), dumpPath);
  }
}

TEST_F(GenerateCommand, UsesThePathsExactlyAsTyped) {
  const std::string spacedDump = folder.File(" spaced dump.syx ");
  const std::string spacedScript = folder.File(" out script.ins ");
  WriteFile(spacedDump, AsText(BuildDump(kFunctionCurrentProgram)));
  Run(spacedDump, spacedScript);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].kind, Kind::Information);
  EXPECT_EQ(host.Value("quillmru", "script"), spacedScript);
  EXPECT_EQ(host.Value("quillmru", "sysex"), spacedDump);
  EXPECT_NE(ReadFile(spacedScript).find("[comment] " + spacedDump + "\r\n"), std::string::npos);
}

TEST_F(GenerateCommand, WarnsAndLeavesEverythingAlone) {
  const std::string fieldsEmpty =
      "You need to enter the name of the SysEx file to read, and the name for the script file, "
      "before I can generate anything ;-)";
  const std::string cannotCreate =
      "Doh ! I could not create script file, please check the file name is valid.";
  struct Case {
    std::string sysex;
    std::string script;
    std::string warning;
  };
  const Case cases[] = {
      {"", "", fieldsEmpty},
      {dumpPath, "", fieldsEmpty},
      {"", scriptPath, fieldsEmpty},
      {folder.File("missing.syx"), scriptPath,
       "Doh ! I could not parse that SysEx file because file was not found."},
      {folder.Path().string(), scriptPath,
       "Doh ! I could not parse that SysEx file because that is a folder, not a file."},
      {scriptPath, scriptPath,
       "Doh ! I could not parse that SysEx file because file is not a valid Korg MS2000 SysEx "
       "file."},
      {folder.File("broken.syx"), scriptPath,
       "Doh ! I could not parse that SysEx file because it is cut short: only 6 of the 37163 "
       "bytes of a program dump arrived."},
      {folder.File("corrupt.syx"), scriptPath,
       "Doh ! I could not parse that SysEx file because file is not a valid Korg MS2000 SysEx "
       "file, or may be corrupt."},
      {dumpPath, folder.File("no such folder/ms2000.txt"),
       "Doh ! I could not create script file, its folder does not exist."},
      {dumpPath, folder.Path().string(), cannotCreate},
      {dumpPath, folder.File(std::string(300, 'n')), cannotCreate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sysex + " -> " + c.script);
    host = CRecordingHost();
    Run(c.sysex, c.script);
    ExpectOnlyWarning(c.warning);
    EXPECT_EQ(ReadFile(scriptPath), kOldScript);
  }
  EXPECT_EQ(folder.EntryCount(), 4u);  // no temporary left behind
}

// The command line's way: "-" and the lists go to standard output, nothing is remembered.
TEST_F(GenerateCommand, WritesDashAndListsToStandardOutputWhenGivenOne) {
  CPatchBank bank;
  ASSERT_TRUE(bank.LoadSysEx(dumpPath));
  struct Case {
    const char* format;
    std::string outPath;
  };
  for (const Case& c : {Case{"midnam", "-"}, Case{"json", ""}, Case{"text", scriptPath}}) {
    SCOPED_TRACE(c.format);
    host = CRecordingHost();
    std::string written;
    CGenerationRequest request;
    request.format = FindFormat(c.format);
    request.render.sysexPath = dumpPath;
    request.outPath = c.outPath;
    request.standardOutput = [&written](std::string_view content) {
      written += content;
      return true;
    };
    EXPECT_TRUE(GeneratePatchNames(request, host));
    EXPECT_EQ(written, RenderFormat(*request.format, bank, request.render));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, Kind::Information);
    EXPECT_TRUE(host.profileWrites.empty());
    EXPECT_EQ(ReadFile(scriptPath), kOldScript);
  }
  EXPECT_EQ(folder.EntryCount(), 4u);
}

TEST_F(GenerateCommand, AStandardOutputThatFailsIsTheWriteFailedWarning) {
  CGenerationRequest request;
  request.format = FindFormat("cubase");
  request.render.sysexPath = dumpPath;
  request.outPath = "-";
  request.standardOutput = [](std::string_view) { return false; };
  EXPECT_FALSE(GeneratePatchNames(request, host));
  ExpectOnlyWarning(kMsgWriteFailed);
}

// The dialog has no standard output: "-" is a file there, as any other name.
TEST_F(GenerateCommand, WithoutStandardOutputDashIsAFile) {
  const CTempFolder working;
  {
    const CWorkingFolder inFolder(working.Path());
    Run(dumpPath, "-", ScriptFormat::Sonar);
  }
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].kind, Kind::Information);
  EXPECT_EQ(host.Value("quillmru", "script"), "-");
  CPatchBank bank;
  ASSERT_TRUE(bank.LoadSysEx(dumpPath));
  EXPECT_EQ(ReadFile(working.File("-")),
            Render(WriteSonarScript, bank, {dumpPath, CSynthModel(), ""}));
}

TEST(WriteOutcomeMessage, NamesTheFailureInTheWordsOfWhatWasWritten) {
  struct Case {
    WriteOutcome outcome;
    WrittenFile what;
    std::string path;
    std::string message;
  };
  const Case cases[] = {
      {WriteOutcome::Written, WrittenFile::PatchNames, "a.txt", ""},
      {WriteOutcome::Written, WrittenFile::Dump, "a.syx", ""},
      {WriteOutcome::CannotCreate, WrittenFile::PatchNames, "a.txt",
       "Doh ! I could not create script file, please check the file name is valid."},
      {WriteOutcome::WriteFailed, WrittenFile::PatchNames, "-",
       "Doh ! I could not write the whole script file, is the disk full ? Any old script file is "
       "left as it was."},
      {WriteOutcome::FolderMissing, WrittenFile::PatchNames, "a.txt",
       "Doh ! I could not create script file, its folder does not exist."},
      {WriteOutcome::ReadOnly, WrittenFile::PatchNames, "a.txt",
       "Doh ! I could not write the script file, it is on a read-only disk. Any old script file "
       "is left as it was."},
      {WriteOutcome::FolderMissing, WrittenFile::Dump, "x/a.syx",
       "could not create x/a.syx: its folder does not exist"},
      {WriteOutcome::ReadOnly, WrittenFile::Dump, "x/a.syx",
       "could not write x/a.syx: it is on a read-only disk. Any old file is left as it was."},
      {WriteOutcome::CannotCreate, WrittenFile::Dump, "x/a.syx",
       "could not create x/a.syx: check that its folder exists and is writable"},
      {WriteOutcome::WriteFailed, WrittenFile::Dump, "x/a.syx",
       "could not write the whole of x/a.syx: is the disk full ? Any old file is left as it was."},
      {WriteOutcome::WriteFailed, WrittenFile::Dump, "-",
       "could not write the dump to standard output"},
      {WriteOutcome::FolderNotWritable, WrittenFile::PatchNames, "a.txt",
       "Doh ! I could not write the script file, its folder cannot be written to. Any old script "
       "file is left as it was."},
      {WriteOutcome::TargetUnreadable, WrittenFile::PatchNames, "a.txt",
       "Doh ! I could not read the details of the existing script file, so I left it as it was."},
      {WriteOutcome::NotDurable, WrittenFile::PatchNames, "a.txt",
       "Doh ! I wrote the new script file, but could not make sure that it is safely on the disk: "
       "it may be lost if the power fails."},
      {WriteOutcome::LinkRefused, WrittenFile::PatchNames, "a.txt",
       "Doh ! I did not write the script file: its name is a link that another user left in a "
       "shared folder, so the file it points to is left as it was."},
      {WriteOutcome::LinkRefused, WrittenFile::Dump, "/tmp/a.syx",
       "did not write /tmp/a.syx: it is a link that another user left in a shared folder, so the "
       "file it points to is left as it was"},
      {WriteOutcome::FolderNotWritable, WrittenFile::Dump, "x/a.syx",
       "could not write x/a.syx: its folder cannot be written to. Any old file is left as it "
       "was."},
      {WriteOutcome::TargetUnreadable, WrittenFile::Dump, "x/a.syx",
       "could not read the details of the existing x/a.syx, so it is left as it was"},
      {WriteOutcome::NotDurable, WrittenFile::Dump, "x/a.syx",
       "wrote x/a.syx, but could not make sure that it is safely on the disk: it may be lost if "
       "the power fails"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WriteOutcomeMessage(c.outcome, c.what, c.path), c.message) << c.path;
  }
}

#ifndef _WIN32
// A full device and a file-size limit are POSIX ways of making a write fail.
TEST_F(GenerateCommand, AFailedWriteIsAWarningAndKeepsTheOldFile) {
  Run(dumpPath, "/dev/full");
  ExpectOnlyWarning(kMsgWriteFailed);

  // Past a file-size limit: the old script must survive whole.
  host = CRecordingHost();
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  Run(dumpPath, scriptPath);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
  std::signal(SIGXFSZ, previousHandler);

  ExpectOnlyWarning(kMsgWriteFailed);
  EXPECT_EQ(ReadFile(scriptPath), kOldScript);
  EXPECT_EQ(folder.EntryCount(), 4u);
}
#endif

}  // namespace
