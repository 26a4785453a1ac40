// The profile on Windows: on disk as the Windows profile functions would keep it.
#include <gtest/gtest.h>

#include <string>

#include "app/profile_store.h"
#include "tests/support/test_files.h"

namespace {

constexpr char kSection[] = "quillmru";

TEST(WindowsProfileTest, PathsAreWrittenWithSingleBackslashes) {
  const CTempFolder folder;
  const std::string path = folder.File("quillmoth.ini");
  CProfileStore store(path);
  ASSERT_TRUE(store.WriteProfileString(kSection, "script", R"(C:\Sonar\Instruments\MS2000.ins)"));
  ASSERT_TRUE(store.WriteProfileString(kSection, "sysex", R"(\\nas\dumps\ bank .syx)"));
  EXPECT_EQ(ReadFile(path),
            "[quillmru]\r\nscript=C:\\Sonar\\Instruments\\MS2000.ins\r\n"
            "sysex=\\\\nas\\dumps\\ bank .syx\r\n");
}

TEST(WindowsProfileTest, AHandEditedProfileReadsAsWindowsReadsIt) {
  const CTempFolder folder;
  const std::string path = folder.File("quillmoth.ini");
  const std::string handEdited = "; mine\r\n[quillmru]\r\nscript = C:\\new\\table.txt \r\n";
  WriteFile(path, handEdited);
  CProfileStore store(path);
  EXPECT_EQ(store.GetProfileString(kSection, "script", ""), R"(C:\new\table.txt)");
  ASSERT_TRUE(store.WriteProfileString(kSection, "sysex", R"(C:\tmp\bank.syx)"));
  // The other lines stay; the entry keeps its value, less the blanks around it.
  EXPECT_EQ(ReadFile(path),
            "; mine\r\n[quillmru]\r\nscript =C:\\new\\table.txt\r\nsysex=C:\\tmp\\bank.syx\r\n");
  EXPECT_EQ(CProfileStore(path).GetProfileString(kSection, "script", ""), R"(C:\new\table.txt)");
}

TEST(WindowsProfileTest, AValueWithALineBreakIsNotWritten) {
  const CTempFolder folder;
  const std::string path = folder.File("quillmoth.ini");
  CProfileStore store(path);
  ASSERT_TRUE(store.WriteProfileString(kSection, "script", "old"));
  const std::string before = ReadFile(path);
  for (const std::string value : {"line\nbreak", "carriage\rreturn", "\r\n"}) {
    EXPECT_FALSE(store.WriteProfileString(kSection, "script", value)) << value;
    EXPECT_EQ(store.GetProfileString(kSection, "script", ""), "old");
  }
  EXPECT_EQ(ReadFile(path), before);
}

}  // namespace
