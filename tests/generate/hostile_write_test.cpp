// The generation command on failing disks: full and read-only filesystems, over-long paths.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "generate/generate_command.h"
#include "generate/messages.h"
#include "tests/support/dump_builder.h"
#include "tests/support/recording_host.h"
#include "tests/support/test_files.h"

namespace {

namespace fs = std::filesystem;

const std::string kOldScript = "old script\r\n";

// A small tmpfs mounted in a mount namespace of this test process alone, so nothing outlives it.
// Empty when the process may not mount (not root, or a container without the privilege).
class CSmallFilesystem {
 public:
  explicit CSmallFilesystem(fs::path where) : path_(std::move(where)) {
    fs::create_directory(path_);
    static const bool privateNamespace =
        ::unshare(CLONE_NEWNS) == 0 &&
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    mounted_ = privateNamespace && ::mount("tmpfs", path_.c_str(), "tmpfs", 0, "size=64k") == 0;
  }
  CSmallFilesystem(const CSmallFilesystem&) = delete;
  CSmallFilesystem& operator=(const CSmallFilesystem&) = delete;
  ~CSmallFilesystem() {
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
  }

  bool Mounted() const { return mounted_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_))
      names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Writes a filler file until no byte more fits.
  void Fill() const {
    const int fd = ::open(File("filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    const std::string block(4096, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    while (::write(fd, "f", 1) > 0) {
    }
    const int error = errno;
    ::close(fd);
    ASSERT_EQ(error, ENOSPC);
  }
  void MakeReadOnly() const {
    ASSERT_EQ(::mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, "size=64k"), 0)
        << std::strerror(errno);
  }

 private:
  fs::path path_;
  bool mounted_ = false;
};

class HostileWrite : public testing::Test {
 protected:
  void SetUp() override { WriteFile(dumpPath, AsText(BuildDump(kFunctionPrograms))); }

  CTempFolder folder;
  const std::string dumpPath = folder.File("factory.syx");
};

TEST_F(HostileWrite, AFullFilesystemKeepsTheOldScriptAndLeavesNoTemporary) {
  for (const ScriptFormat format : {ScriptFormat::Cubase, ScriptFormat::Sonar}) {
    for (const bool scriptExists : {true, false}) {
      SCOPED_TRACE(testing::Message() << "Sonar " << (format == ScriptFormat::Sonar)
                                      << ", script exists " << scriptExists);
      const CSmallFilesystem disk(folder.Path() / "disk");
      if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a tmpfs here; RLIMIT_FSIZE covers this";
      if (scriptExists) WriteFile(disk.File("ms2000.txt"), kOldScript);
      disk.Fill();

      CRecordingHost host;
      GeneratePatchNameScript(dumpPath, disk.File("ms2000.txt"), format, host);
      ExpectOnlyWarning(host, kMsgWriteFailed);
      if (scriptExists) {
        EXPECT_EQ(ReadFile(disk.File("ms2000.txt")), kOldScript);
        EXPECT_EQ(disk.Names(), (std::vector<std::string>{"filler", "ms2000.txt"}));
      } else {
        EXPECT_EQ(disk.Names(), std::vector<std::string>{"filler"});
      }
    }
  }
}

TEST_F(HostileWrite, AReadOnlyFilesystemCannotBeWrittenEvenByRoot) {
  const CSmallFilesystem disk(folder.Path() / "disk");
  if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a tmpfs here";
  WriteFile(disk.File("ms2000.txt"), kOldScript);
  disk.MakeReadOnly();
  for (const std::string name : {"ms2000.txt", "new.ins"}) {
    SCOPED_TRACE(name);
    CRecordingHost host;
    GeneratePatchNameScript(dumpPath, disk.File(name), ScriptFormat::Cubase, host);
    ExpectOnlyWarning(host, kMsgReadOnly);
  }
  EXPECT_EQ(ReadFile(disk.File("ms2000.txt")), kOldScript);
  EXPECT_EQ(disk.Names(), std::vector<std::string>{"ms2000.txt"});
}

TEST_F(HostileWrite, PathsNoFileCanHaveAreRefused) {
  WriteFile(folder.File("ms2000.txt"), kOldScript);
  const std::string cases[] = {
      folder.File("ms2000.txt/"),
      folder.File("factory.syx/ms2000.txt"),
      folder.File(std::string(PATH_MAX, 'n')),
      "/proc/self/no-such-file",
  };
  for (const std::string& path : cases) {
    SCOPED_TRACE(path.substr(0, 80));
    CRecordingHost host;
    GeneratePatchNameScript(dumpPath, path, ScriptFormat::Sonar, host);
    ExpectOnlyWarning(host, kMsgCannotCreate);
  }
  EXPECT_EQ(ReadFile(folder.File("ms2000.txt")), kOldScript);
  EXPECT_EQ(folder.EntryCount(), 2u);
}

TEST_F(HostileWrite, AScriptWeMayWriteInAFolderWeMayNotIsTheFolderWarning) {
  const std::string locked = folder.File("locked");
  fs::create_directory(locked);
  const std::string script = locked + "/ms2000.txt";
  WriteFile(script, kOldScript);
  ASSERT_EQ(::chmod(script.c_str(), 0666), 0);
  ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
  ASSERT_EQ(::chmod(dumpPath.c_str(), 0644), 0);
  // Root may write into any folder: the command runs as nobody in a child, which reports back
  // whether it showed only that warning.
  CRecordingHost host;
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
      ::_exit(2);
    }
    GeneratePatchNameScript(dumpPath, script, ScriptFormat::Cubase, host);
    const bool onlyThatWarning =
        host.messages.size() == 1 && host.messages[0].kind == CRecordingHost::Kind::Warning &&
        host.messages[0].text == kMsgFolderNotWritable && host.profileWrites.empty();
    ::_exit(onlyThatWarning ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: other messages, 2: could not become nobody";
  EXPECT_EQ(ReadFile(script), kOldScript);
  EXPECT_EQ(fs::directory_iterator(locked)->path(), script);
}

}  // namespace
