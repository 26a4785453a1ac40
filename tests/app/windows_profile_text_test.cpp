// The profile text of Windows against wxFileConfig's: values read and written as the Windows
// profile functions read and write them, whatever wxFileConfig's escapes make of them.
#include "app/windows_profile_text.h"

#include <gtest/gtest.h>
#include <wx/fileconf.h>
#include <wx/mstream.h>

#include <string>
#include <vector>

namespace {

// The value wxFileConfig reads from the text, once turned into its form.
std::string ReadScript(const std::string& windowsText) {
  const std::string wxText = WxProfileFromWindows(windowsText);
  wxMemoryInputStream stream(wxText.data(), wxText.size());
  wxFileConfig config(stream, wxConvUTF8);
  config.SetExpandEnvVars(false);
  return config.Read("/quillmru/script", "(missing)").utf8_string();
}

// The profile text for the value, as wxFileConfig prints it and turned into the Windows form.
std::string WrittenProfile(const std::string& value) {
  wxMemoryInputStream nothing("", 0);
  wxFileConfig config(nothing, wxConvUTF8);
  config.Write("/quillmru/script", wxString::FromUTF8(value));
  wxMemoryOutputStream printed;
  config.Save(printed, wxConvUTF8);
  const wxStreamBuffer& buffer = *printed.GetOutputStreamBuffer();
  return WindowsProfileFromWx(
      std::string(static_cast<const char*>(buffer.GetBufferStart()), printed.GetLength()));
}

TEST(WindowsProfileTextTest, ReadsEachValueAsTheWindowsProfileFunctionsDo) {
  struct Case {
    std::string line;
    std::string value;
  };
  const std::vector<Case> cases = {
      {R"(script=Z:\tmp\new\table.txt)", R"(Z:\tmp\new\table.txt)"},
      {R"(script=\\server\share\)", R"(\\server\share\)"},
      {R"(script = C:\x  )", R"(C:\x)"},
      {"script=\t\"  padded  \"", "  padded  "},
      {"script='single'", "single"},
      {R"(script="half)", R"("half)"},
      {R"(script=""twice"")", R"("twice")"},
      {R"(script=a=b;c #d)", R"(a=b;c #d)"},
      {"script=", ""},
      {"script=Müller\\日本.syx", "Müller\\日本.syx"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadScript("[quillmru]\r\n" + c.line + "\r\n"), c.value) << c.line;
    EXPECT_EQ(ReadScript("[quillmru]\n" + c.line), c.value) << c.line << " (LF, no last EOL)";
  }
}

TEST(WindowsProfileTextTest, WritesValuesThatReadBackExactly) {
  struct Case {
    std::string value;
    std::string line;
  };
  const std::vector<Case> cases = {
      {R"(Z:\tmp\a.txt)", R"(script=Z:\tmp\a.txt)"},
      {R"(ends in a backslash\)", R"(script=ends in a backslash\)"},
      {"  both ends  ", R"(script="  both ends  ")"},
      {R"("quoted")", R"(script=""quoted"")"},
      {"'quoted'", R"(script="'quoted'")"},
      {R"(")", R"(script=")"},
      {R"("half)", R"(script="half)"},
      {"tab\tinside", "script=tab\tinside"},
      {"\t", "script=\"\t\""},
      {"$HOME %APPDATA%", "script=$HOME %APPDATA%"},
      {"", "script="},
  };
  for (const Case& c : cases) {
    const std::string profile = WrittenProfile(c.value);
    EXPECT_EQ(profile, "[quillmru]\r\n" + c.line + "\r\n") << c.value;
    EXPECT_EQ(ReadScript(profile), c.value) << c.value;
  }
}

TEST(WindowsProfileTextTest, LeavesSectionsCommentsAndOtherLinesAlone) {
  const std::string text =
      "; a note = with \\\\ and \"\r\n# another\r\n\r\n[quillmru]\r\n"
      "no equals sign\r\n[other]  ; comment\r\n";
  EXPECT_EQ(WindowsProfileFromWx(WxProfileFromWindows(text)), text);
}

TEST(WindowsProfileTextTest, OnlyValuesWithoutLineBreaksFitOnALine) {
  EXPECT_TRUE(FitsOnAProfileLine(R"(C:\a b\c.txt)"));
  EXPECT_TRUE(FitsOnAProfileLine(""));
  EXPECT_FALSE(FitsOnAProfileLine("line\nbreak"));
  EXPECT_FALSE(FitsOnAProfileLine("carriage\rreturn"));
}

}  // namespace
