// The profile store: exact round trips, damaged files, where the file lives and how it is written.
#include "app/profile_store.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/test_files.h"

namespace {

namespace fs = std::filesystem;

constexpr char kSection[] = "quillmru";

TEST(ProfileStoreTest, ValuesComeBackExactlyAfterARestart) {
  const std::vector<std::string> values = {
      "/home/user/dumps/bank.syx",
      "  leading and trailing spaces  ",
      "\"quoted\" and \"half",
      "C:\\Sonar\\Instruments\\MS2000.ins",
      "a=b;c [section] # not a comment",
      "; starts like a comment",
      "[looks like a section]",
      "$HOME/patches/${USER}/%APPDATA%/x.txt",
      "Müller/Ωmega/日本語.syx",
      "tab\there",
      "",
  };
  CTempFolder folder;
  const std::string path = folder.File("quillmoth.ini");
  for (const std::string& value : values) {
    {
      CProfileStore writer(path);
      ASSERT_TRUE(writer.WriteProfileString(kSection, "script", value));
      ASSERT_TRUE(writer.WriteProfileString(kSection, "sysex", value + "!"));
      EXPECT_EQ(writer.GetProfileString(kSection, "script", "default"), value);
    }
    const CProfileStore reader(path);
    EXPECT_EQ(reader.GetProfileString(kSection, "script", "default"), value) << value;
    EXPECT_EQ(reader.GetProfileString(kSection, "sysex", "default"), value + "!") << value;
  }
}

TEST(ProfileStoreTest, MissingValuesGiveTheDefault) {
  CTempFolder folder;
  const CProfileStore store(folder.File("never-written.ini"));
  EXPECT_EQ(store.GetProfileString(kSection, "script", ""), "");
  EXPECT_EQ(store.GetProfileString(kSection, "sysex", "fallback"), "fallback");
  EXPECT_EQ(folder.EntryCount(), 0u) << "reading must not create the file";
}

TEST(ProfileStoreTest, ReadsTheIniFormItWrites) {
  CTempFolder folder;
  const std::string path = folder.File("quillmoth.ini");
  WriteFile(path, "; kept by hand\n[quillmru]\nscript=/tmp/out.txt\nsysex = /tmp/in.syx\n");
  const CProfileStore store(path);
  EXPECT_EQ(store.GetProfileString(kSection, "script", ""), "/tmp/out.txt");
  EXPECT_EQ(store.GetProfileString(kSection, "sysex", ""), "/tmp/in.syx");
}

TEST(ProfileStoreTest, DamagedProfilesReadAsEmptyAndAreReplacedOnTheNextWrite) {
  const std::vector<std::pair<std::string, std::string>> cases = {
#ifndef _WIN32
      // Windows reads it in the ANSI code page (profile_encoding_test.cpp).
      {"invalid UTF-8", "[quillmru]\nscript=/tmp/\xff\xfe.txt\nsysex=/tmp/a.syx\n"},
#endif
      {"binary noise", std::string("\x00\x01\x02[\x80\x81=\n\x00", 9)},
      {"unclosed section", "[quillmru\nscript=/tmp/out.txt\n"},
      {"lines without a name or =", "[quillmru]\nscript\n=\n  = x\n==\n"},
      {"odd sections", "[]\n[/]\n[quillmru/x]\n[quillmru\\]\n[\n]\n"},
      {"names blank once unescaped", "\\ =q\n[quillmru]\n\\\t=l\nscript=/tmp/a.txt\n"},
      {"odd names", "[quillmru]\n/=x\na/b=c\n\\=d\n\"=\"\n..=e\n"},
  };
  for (const auto& [name, content] : cases) {
    CTempFolder folder;
    const std::string path = folder.File("quillmoth.ini");
    WriteFile(path, content);
    CProfileStore store(path);
    EXPECT_EQ(store.GetProfileString(kSection, "script", ""), "") << name;
    ASSERT_TRUE(store.WriteProfileString(kSection, "script", "/tmp/new.txt")) << name;
    EXPECT_EQ(CProfileStore(path).GetProfileString(kSection, "script", ""), "/tmp/new.txt") << name;
  }
}

TEST(ProfileStoreTest, AFolderInPlaceOfTheFileReadsAsEmptyAndRefusesWrites) {
  CTempFolder folder;
  const std::string path = folder.File("quillmoth.ini");
  fs::create_directory(path);
  CProfileStore store(path);
  EXPECT_EQ(store.GetProfileString(kSection, "script", "none"), "none");
  EXPECT_FALSE(store.WriteProfileString(kSection, "script", "/tmp/x.txt"));
}

#ifndef _WIN32
// Windows lets only administrators and developer mode create symbolic links.
TEST(ProfileStoreTest, ASymbolicLinkStaysALinkToTheRewrittenFile) {
  CTempFolder folder;
  const std::string target = folder.File("dotfiles-quillmoth.ini");
  const std::string link = folder.File("quillmoth.ini");
  WriteFile(target, "[quillmru]\nscript=old\n");
  fs::create_symlink(target, link);
  CProfileStore store(link);
  ASSERT_TRUE(store.WriteProfileString(kSection, "script", "new"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(CProfileStore(target).GetProfileString(kSection, "script", ""), "new");
}
#endif

TEST(ProfileStoreTest, CreatesTheConfigurationFolderOnFirstWrite) {
  CTempFolder folder;
  const std::string path = (folder.Path() / "config" / "quillmoth.ini").string();
  CProfileStore store(path);
  ASSERT_TRUE(store.WriteProfileString(kSection, "sysex", "/tmp/a.syx"));
  EXPECT_EQ(CProfileStore(path).GetProfileString(kSection, "sysex", ""), "/tmp/a.syx");
}

TEST(ParseProfileTest, ReadsTextFromMemory) {
  const auto config = ParseProfile("\xEF\xBB\xBF[quillmru]\nsysex=\"  padded  \"\nscript=$HOME\n");
  wxString value;
  ASSERT_TRUE(config->Read("/quillmru/sysex", &value));
  EXPECT_EQ(value, "  padded  ");
  ASSERT_TRUE(config->Read("/quillmru/script", &value));
  EXPECT_EQ(value, "$HOME");
}

#ifdef _WIN32
TEST(DefaultProfilePathTest, IsInTheRoamingApplicationDataFolder) {
  const char* appData = std::getenv("APPDATA");
  ASSERT_NE(appData, nullptr);
  EXPECT_EQ(DefaultProfilePath(), std::string(appData) + "\\quillmoth.ini");
}
#else
// Sets an environment variable for one scope and puts the old value back afterwards.
class CScopedEnv {
 public:
  CScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  ~CScopedEnv() { Set(old_); }

 private:
  void Set(const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name_, value->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DefaultProfilePathTest, FollowsTheBaseDirectoryRules) {
  struct Case {
    std::optional<std::string> configHome;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"/tmp/xdg", "/tmp/xdg/quillmoth.ini"},
      {"relative/xdg", "/home/tester/.config/quillmoth.ini"},  // relative values are ignored
      {"", "/home/tester/.config/quillmoth.ini"},
      {std::nullopt, "/home/tester/.config/quillmoth.ini"},
  };
  const CScopedEnv home("HOME", "/home/tester");
  for (const Case& c : cases) {
    const CScopedEnv configHome("XDG_CONFIG_HOME", c.configHome);
    EXPECT_EQ(DefaultProfilePath(), c.expected) << c.configHome.value_or("(unset)");
  }
}

TEST(DefaultProfilePathTest, AnEmptyHomeIsTheHomeOfThePasswordDatabase) {
  const passwd* user = ::getpwuid(::getuid());
  ASSERT_NE(user, nullptr);
  const std::string expected = std::string(user->pw_dir) + "/.config/quillmoth.ini";
  const CScopedEnv configHome("XDG_CONFIG_HOME", std::nullopt);
  for (const std::optional<std::string>& value :
       {std::optional<std::string>(""), std::optional<std::string>()}) {
    const CScopedEnv home("HOME", value);
    EXPECT_EQ(DefaultProfilePath(), expected) << (value ? "empty" : "unset");
  }
}
#endif

}  // namespace
