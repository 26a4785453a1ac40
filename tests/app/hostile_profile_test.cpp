// The profile against damaged files, awkward values and a configuration folder we cannot write.
#include <gtest/gtest.h>
#include <wx/testing.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "app/patch_name_dlg.h"
#include "app/profile_store.h"
#include "app/resource_ids.h"
#include "generate/messages.h"
#include "tests/app/modal_expectations.h"
#include "tests/support/dump_builder.h"
#include "tests/support/test_files.h"

namespace {

std::string Text(wxTextCtrl& field) { return field.GetValue().utf8_string(); }

std::string RandomBytes(std::size_t size) {
  std::mt19937 random(20261218);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
  return bytes;
}

TEST(HostileProfile, DamagedFilesNeverStopTheDialogFromStarting) {
  const std::string hugeValue(1u << 20, 'v');
  struct Case {
    const char* what;
    std::string content;
    std::string script;  // what the script field shows, or its start for a very long value
  };
  const Case cases[] = {
      {"random bytes", RandomBytes(std::size_t{64} << 10), ""},
      {"a 10 MB file", "[quillmru]\nscript=/tmp/a.txt\n" + RandomBytes(10u << 20), ""},
      {"a 1 MB value", "[quillmru]\nscript=" + hugeValue + "\n", hugeValue},
#ifndef _WIN32
      // Windows reads these in the ANSI code page (tests/app/profile_encoding_test.cpp).
      {"invalid UTF-8", "[quillmru]\nscript=/tmp/\xC3\x28.txt\n", ""},
      {"a code point past U+10FFFF", "[quillmru]\nscript=/tmp/\xF4\xBF\xBB\xBF.txt\n", ""},
#endif
      {"a zero byte in a value", std::string("[quillmru]\nscript=/tmp/a\0.txt\n", 30), ""},
      {"an unterminated section header", "[quillmru\nscript=/tmp/a.txt\n", ""},
      {"the section twice", "[quillmru]\nscript=/tmp/a.txt\n[quillmru]\nsysex=/tmp/a.syx\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CTempFolder folder;
    const std::string path = folder.File("quillmoth.ini");
    WriteFile(path, c.content);
    CProfileStore profile(path);
    CPatchNameDlg dialog(profile);
    const std::string shown = Text(dialog.ScriptField());
    EXPECT_EQ(shown.empty(), c.script.empty()) << shown.size() << " characters shown";
    EXPECT_EQ(c.script.compare(0, shown.size(), shown), 0) << shown.substr(0, 40);
    EXPECT_EQ(Text(dialog.SysExField()), "");
  }
}

TEST(HostileProfile, AwkwardValuesComeBackExactly) {
  const std::vector<std::string> values = {
#ifndef _WIN32
      // No Windows profile line keeps a line break (tests/app/windows_profile_test.cpp).
      "line\nbreak",
      "carriage\rreturn",
      "\r\n",
#endif
      "ends in a backslash\\",
      "\\\\server\\share\\",
      "a=b",
      ";x",
      "#x",
      "[quillmru]",
      "\"",
      "\"\"quoted\"",
      "  both ends  ",
      "$HOME",
      "${HOME}/x",
      "%HOME%",
      "\t",
  };
  const CTempFolder folder;
  const std::string path = folder.File("quillmoth.ini");
  for (const std::string& value : values) {
    SCOPED_TRACE(value);
    {
      CProfileStore writer(path);
      ASSERT_TRUE(writer.WriteProfileString(kProfileSection, kProfileScriptKey, value));
    }
    EXPECT_EQ(CProfileStore(path).GetProfileString(kProfileSection, kProfileScriptKey, "none"),
              value);
  }
}

TEST(HostileProfile, AConfigurationFolderWeCannotWriteStillLetsGenerationWriteTheScript) {
  const CTempFolder folder;
  // A file where the configuration folder should be: no profile can be written, even by root.
  WriteFile(folder.File("config"), "not a folder");
  CProfileStore profile(folder.File("config/quillmoth.ini"));
  const std::string dump = folder.File("bank.syx");
  const std::string script = folder.File("bank.txt");
  WriteFile(dump, AsText(BuildDump(kFunctionPrograms)));
  {
    CPatchNameDlg dialog(profile);
    dialog.SysExField().SetValue(wxString::FromUTF8(dump));
    dialog.ScriptField().SetValue(wxString::FromUTF8(script));
    wxTEST_DIALOG(
        {
          wxCommandEvent click(wxEVT_BUTTON, kIdCubase);
          click.SetEventObject(dialog.FindWindow(kIdCubase));
          dialog.FindWindow(kIdCubase)->ProcessWindowEvent(click);
        },
        CExpectMessageBox(kMsgSuccess, wxICON_INFORMATION));
  }
  EXPECT_NE(ReadFile(script).find("[cubase parse file]\r\n"), std::string::npos);
  EXPECT_EQ(ReadFile(folder.File("config")), "not a folder");
}

}  // namespace
