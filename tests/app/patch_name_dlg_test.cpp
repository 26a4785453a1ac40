// The main dialog: start-up from the profile, browsing, generating, closing, dropping files.
#include "app/patch_name_dlg.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/dnd.h>
#include <wx/filename.h>
#include <wx/testing.h>
#include <wx/timer.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/profile_store.h"
#include "app/resource_ids.h"
#include "generate/messages.h"
#include "generate/script_writers.h"
#include "patchbank/patch_bank.h"
#include "tests/app/modal_expectations.h"
#include "tests/support/dump_builder.h"
#include "tests/support/test_files.h"

namespace {

#ifdef __WXMSW__
constexpr char kSysExWildcard[] =
    "SysEx Files (*.syx)|*.SYX|MIDI Files (*.mid;*.prg)|*.mid;*.prg|All Files (*.*)|*.*";
constexpr char kScriptWildcard[] =
    "Text Files (*.txt)|*.txt|INS Files (*.ins)|*.ins|All Files (*.*)|*.*";
#else
constexpr char kSysExWildcard[] =
    "SysEx Files (*.syx)|*.syx;*.SYX|"
    "MIDI Files (*.mid;*.prg)|*.mid;*.MID;*.prg;*.PRG|All Files (*.*)|*";
constexpr char kScriptWildcard[] =
    "Text Files (*.txt)|*.txt|INS Files (*.ins)|*.ins|All Files (*.*)|*";
#endif

void Click(wxDialog& dialog, int id) {
  wxWindow* button = dialog.FindWindow(id);
  ASSERT_NE(button, nullptr) << id;
  wxCommandEvent click(wxEVT_BUTTON, id);
  click.SetEventObject(button);
  button->ProcessWindowEvent(click);
}

wxKeyEvent Key(int code) {
  wxKeyEvent key(wxEVT_CHAR_HOOK);
  key.m_keyCode = code;
  return key;
}

std::string Text(wxTextCtrl& field) { return field.GetValue().utf8_string(); }

// The file the dialog should have written: what the writers make of the same dump and path.
std::string Expected(FormatWriter writer, const std::string& sysexPath) {
  CPatchBank bank;
  EXPECT_TRUE(bank.LoadSysEx(sysexPath));
  return Render(writer, bank, {sysexPath, CSynthModel(), ""});
}

class PatchNameDlgTest : public testing::Test {
 protected:
  PatchNameDlgTest() { WriteFile(dump_, AsText(BuildDump(kFunctionPrograms))); }

  CTempFolder folder_;
  const std::string profilePath_ = folder_.File("quillmoth.ini");
  const std::string dump_ = folder_.File("bank.syx");
  CProfileStore profile_{profilePath_};
};

// Focus in the SysEx field at start is what the keyboard end-to-end test types into.
TEST_F(PatchNameDlgTest, FirstStartHasEmptyFieldsInAFixedDialogCentredOnTheScreen) {
  CPatchNameDlg dialog(profile_);
  EXPECT_EQ(dialog.GetTitle(), "Quillmoth for Cubase/Sonar");
  EXPECT_EQ(Text(dialog.SysExField()), "");
  EXPECT_EQ(Text(dialog.ScriptField()), "");

  EXPECT_EQ(dialog.GetClientSize(), dialog.ConvertDialogToPixels(wxSize(322, 134)));
  EXPECT_FALSE(dialog.HasFlag(wxRESIZE_BORDER) || dialog.HasFlag(wxMINIMIZE_BOX) ||
               dialog.HasFlag(wxMAXIMIZE_BOX));
  const wxPoint offset = dialog.GetRect().GetPosition() + dialog.GetSize() / 2 -
                         wxDisplay(&dialog).GetClientArea().GetPosition() -
                         wxDisplay(&dialog).GetClientArea().GetSize() / 2;
  EXPECT_LE(std::abs(offset.x), 1);
  EXPECT_LE(std::abs(offset.y), 1);
}

TEST_F(PatchNameDlgTest, TabVisitsTheTemplatesTabStopsInOrder) {
  CPatchNameDlg dialog(profile_);
  std::vector<int> order;
  for (wxWindow* child : dialog.GetChildren()) {
    if (child->CanAcceptFocusFromKeyboard()) order.push_back(child->GetId());
  }
  EXPECT_EQ(order, (std::vector<int>{kIdSysExPath, kIdScriptPath, kIdCubase, kIdExit, kIdSonar}));
}

TEST_F(PatchNameDlgTest, EachGenerateButtonWritesItsFormatAndARestartRestoresBothPaths) {
  struct Case {
    int button;
    FormatWriter writer;
    std::string scriptName;
  };
  for (const Case& c : {Case{kIdCubase, WriteCubaseScript, "bank.txt"},
                        Case{kIdSonar, WriteSonarScript, "bank.ins"}}) {
    const std::string script = folder_.File(c.scriptName);
    {
      CPatchNameDlg dialog(profile_);
      dialog.SysExField().SetValue(wxString::FromUTF8(dump_));
      dialog.ScriptField().SetValue(wxString::FromUTF8(script));
      wxTEST_DIALOG(Click(dialog, c.button), CExpectMessageBox(kMsgSuccess, wxICON_INFORMATION));
    }
    EXPECT_EQ(ReadFile(script), Expected(c.writer, dump_)) << c.scriptName;

    CProfileStore restarted(profilePath_);
    CPatchNameDlg dialog(restarted);
    EXPECT_EQ(Text(dialog.SysExField()), dump_);
    EXPECT_EQ(Text(dialog.ScriptField()), script);
  }
}

TEST_F(PatchNameDlgTest, FieldTextsAreUsedAndRememberedExactlyAsTyped) {
#ifdef _WIN32
  // Windows file names hold no '"', and a backslash separates folders there.
  const std::vector<std::string> names = {" spaced name .syx", "$HOME 'q' =;[x] %APPDATA%.syx",
                                          "Müller Ωmega.syx"};
#else
  const std::vector<std::string> names = {" spaced name .syx", "$HOME \"q\" =;[x].syx",
                                          "Müller Ωmega.syx", "back\\slash.syx"};
#endif
  for (const std::string& name : names) {
    const std::string sysex = folder_.File(name);
    const std::string script = folder_.File(name + " .txt");
    WriteFile(sysex, AsText(BuildDump(kFunctionPrograms)));
    {
      CPatchNameDlg dialog(profile_);
      dialog.SysExField().SetValue(wxString::FromUTF8(sysex));
      dialog.ScriptField().SetValue(wxString::FromUTF8(script));
      wxTEST_DIALOG(Click(dialog, kIdCubase), CExpectMessageBox(kMsgSuccess, wxICON_INFORMATION));
    }
    EXPECT_EQ(ReadFile(script), Expected(WriteCubaseScript, sysex)) << name;
    CProfileStore restarted(profilePath_);
    CPatchNameDlg dialog(restarted);
    EXPECT_EQ(Text(dialog.SysExField()), sysex);
    EXPECT_EQ(Text(dialog.ScriptField()), script);
  }
}

TEST_F(PatchNameDlgTest, EachFailureShowsItsWarningAndLeavesTheProfileAlone) {
  ASSERT_TRUE(profile_.WriteProfileString(kProfileSection, kProfileScriptKey, "old script"));
  ASSERT_TRUE(profile_.WriteProfileString(kProfileSection, kProfileSysExKey, "old sysex"));
  const std::string existing = folder_.File("existing.txt");
  WriteFile(existing, "keep me");
  struct Case {
    std::string sysex;
    std::string script;
    std::string warning;
  };
  const std::vector<Case> cases = {
      {"", "", kMsgFieldsEmpty},
      {dump_, "", kMsgFieldsEmpty},
      {"", existing, kMsgFieldsEmpty},
      {folder_.File("missing.syx"), existing, ParseFailedMessage("file was not found")},
      {dump_, folder_.File("no-such-folder/out.txt"), kMsgFolderMissing},
  };
  for (const Case& c : cases) {
    CPatchNameDlg dialog(profile_);
    dialog.SysExField().SetValue(wxString::FromUTF8(c.sysex));
    dialog.ScriptField().SetValue(wxString::FromUTF8(c.script));
    wxTEST_DIALOG(Click(dialog, kIdSonar), CExpectMessageBox(c.warning, wxICON_WARNING));
    EXPECT_EQ(ReadFile(existing), "keep me");
    const CProfileStore reread(profilePath_);
    EXPECT_EQ(reread.GetProfileString(kProfileSection, kProfileScriptKey, ""), "old script");
    EXPECT_EQ(reread.GetProfileString(kProfileSection, kProfileSysExKey, ""), "old sysex");
  }
}

TEST_F(PatchNameDlgTest, BrowseButtonsFillTheirFieldOnConfirmAndChangeNothingOnCancel) {
  struct Case {
    int button;
    long style;
    std::string wildcard;
    std::string chosen;
  };
  const std::string chosenScript = folder_.File("chosen.ins");
  const std::vector<Case> cases = {
      {kIdBrowseSysEx, wxFD_OPEN | wxFD_FILE_MUST_EXIST, kSysExWildcard, dump_},
      {kIdBrowseScript, wxFD_SAVE | wxFD_OVERWRITE_PROMPT, kScriptWildcard, chosenScript},
  };
  for (const Case& c : cases) {
    CPatchNameDlg dialog(profile_);
    wxTextCtrl& field = c.button == kIdBrowseSysEx ? dialog.SysExField() : dialog.ScriptField();
    wxTextCtrl& other = c.button == kIdBrowseSysEx ? dialog.ScriptField() : dialog.SysExField();
    field.SetValue("typed before");
    other.SetValue("untouched");

    wxTEST_DIALOG(Click(dialog, c.button), CExpectFileDialog(c.style, c.wildcard, ""));
    EXPECT_EQ(Text(field), "typed before");

    wxTEST_DIALOG(Click(dialog, c.button), CExpectFileDialog(c.style, c.wildcard, c.chosen));
    EXPECT_EQ(Text(field), c.chosen);
    EXPECT_EQ(Text(other), "untouched");
  }
  EXPECT_EQ(folder_.EntryCount(), 1u) << "browsing writes neither a file nor the profile";
}

TEST_F(PatchNameDlgTest, TheSaveChooserGivesANameWithoutExtensionThatOfItsFilter) {
  struct Case {
    std::string chosen;
    int filter;
    std::string field;
  };
  const std::string bank = folder_.File("mybank");
  const std::vector<Case> cases = {
      {bank, 0, bank + ".txt"},
      {bank, 1, bank + ".ins"},
      {bank, 2, bank},
      {bank + ".txt", 1, bank + ".txt"},
      {bank + ".ins", 0, bank + ".ins"},
      {folder_.File("live.set"), 0, folder_.File("live.set")},
  };
  for (const Case& c : cases) {
    CPatchNameDlg dialog(profile_);
    wxTEST_DIALOG(Click(dialog, kIdBrowseScript),
                  CExpectFileDialog(wxFD_SAVE | wxFD_OVERWRITE_PROMPT, kScriptWildcard, c.chosen,
                                    "", "", c.filter));
    EXPECT_EQ(Text(dialog.ScriptField()), c.field) << c.chosen << " in filter " << c.filter;
  }
}

// The chooser only asked about "mybank": replacing "mybank.txt" needs a yes of its own, and a no
// goes back to the chooser at the name as chosen, in the filter chosen.
TEST_F(PatchNameDlgTest, AnExtendedNameThatExistsIsReplacedOnlyAfterAYes) {
  const std::string bank = folder_.File("mybank");
  WriteFile(bank + ".txt", "keep me");
  WriteFile(bank + ".ins", "keep me too");
  const long save = wxFD_SAVE | wxFD_OVERWRITE_PROMPT;
  const std::string question =
      "A file named \"mybank.txt\" already exists. Do you want to replace it?";
  const std::string folder = wxFileName(wxString::FromUTF8(bank)).GetPath().utf8_string();
  {
    CPatchNameDlg dialog(profile_);
    dialog.ScriptField().SetValue("typed before");
    wxTEST_DIALOG(Click(dialog, kIdBrowseScript), CExpectFileDialog(save, kScriptWildcard, bank),
                  CExpectQuestion(question, wxID_YES));
    EXPECT_EQ(Text(dialog.ScriptField()), bank + ".txt");
  }
  {
    CPatchNameDlg dialog(profile_);
    dialog.ScriptField().SetValue("typed before");
    wxTEST_DIALOG(Click(dialog, kIdBrowseScript), CExpectFileDialog(save, kScriptWildcard, bank),
                  CExpectQuestion(question, wxID_NO),
                  CExpectFileDialog(save, kScriptWildcard, "", folder, "mybank"));
    EXPECT_EQ(Text(dialog.ScriptField()), "typed before") << "no, then cancel";
  }
  {
    CPatchNameDlg dialog(profile_);
    wxTEST_DIALOG(
        Click(dialog, kIdBrowseScript), CExpectFileDialog(save, kScriptWildcard, bank, "", "", 1),
        CExpectQuestion("A file named \"mybank.ins\" already exists. Do you want to replace it?",
                        wxID_NO),
        CExpectFileDialog(save, kScriptWildcard, folder_.File("other"), folder, "mybank", 1, 1));
    EXPECT_EQ(Text(dialog.ScriptField()), folder_.File("other.ins")) << "no, then another name";
  }
  EXPECT_EQ(ReadFile(bank + ".txt"), "keep me") << "choosing a name writes nothing";
  EXPECT_EQ(ReadFile(bank + ".ins"), "keep me too");
}

TEST_F(PatchNameDlgTest, BothChoosersStartInTheNearestFolderOfTheirFieldsPath) {
  const std::string sub = folder_.File("sub");
  std::filesystem::create_directory(sub);
  const std::string inSub = sub + "/bank.syx";
  struct Case {
    int button;
    std::string field;
    std::string dump;  // the SysEx field, for the script chooser
    std::string folder;
    std::string file;
  };
  const std::vector<Case> cases = {
      {kIdBrowseSysEx, inSub, "", sub, ""},
      {kIdBrowseSysEx, sub, "", sub, ""},
      {kIdBrowseScript, sub + "/out.ins", inSub, sub, "out.ins"},
      {kIdBrowseScript, sub, inSub, sub, ""},
      // Folders that are not there: the nearest one that is.
      {kIdBrowseSysEx, sub + "/gone/bank.syx", "", sub, ""},
      {kIdBrowseScript, sub + "/gone/deeper/out.txt", "", sub, "out.txt"},
      {kIdBrowseScript, inSub + "/out.txt", "", sub, "out.txt"},
      // An empty script field: beside the dump, with its name for the filter to extend.
      {kIdBrowseScript, "", inSub, sub, "bank"},
      {kIdBrowseScript, "", sub + "/gone/live.set.syx", sub, "live.set"},
      {kIdBrowseScript, "", sub, sub, ""},
      // No path at all: where the chooser starts by itself.
      {kIdBrowseScript, "", "", "", ""},
  };
  for (const Case& c : cases) {
    CPatchNameDlg dialog(profile_);
    const bool sysex = c.button == kIdBrowseSysEx;
    wxTextCtrl& field = sysex ? dialog.SysExField() : dialog.ScriptField();
    field.SetValue(wxString::FromUTF8(c.field));
    if (!sysex) dialog.SysExField().SetValue(wxString::FromUTF8(c.dump));
    const long style = sysex ? wxFD_OPEN | wxFD_FILE_MUST_EXIST : wxFD_SAVE | wxFD_OVERWRITE_PROMPT;
    const std::string wildcard = sysex ? kSysExWildcard : kScriptWildcard;
    SCOPED_TRACE(c.field + " with the dump " + c.dump);
    wxTEST_DIALOG(Click(dialog, c.button),
                  CExpectFileDialog(style, wildcard, "", c.folder, c.file));
    EXPECT_EQ(Text(field), c.field) << "a cancelled chooser leaves the field alone";
  }
}

// Runs the dialog modally, does `action` once the modal loop runs, and returns its result. A
// dialog that does not close is ended with kStillOpen so that the test fails instead of hanging.
constexpr int kStillOpen = -77;
template <typename Action>
int RunModally(CPatchNameDlg& dialog, Action action) {
  wxTimer failsafe;
  failsafe.Bind(wxEVT_TIMER, [&dialog](wxTimerEvent&) { dialog.EndModal(kStillOpen); });
  dialog.CallAfter([&dialog, &failsafe, action] {
    failsafe.StartOnce(5000);
    action(dialog);
  });
  return dialog.ShowModal();
}

TEST_F(PatchNameDlgTest, ExitEscapeAndTheCloseBoxEndTheDialog) {
  CPatchNameDlg exitDialog(profile_);
  EXPECT_EQ(RunModally(exitDialog, [](CPatchNameDlg& d) { Click(d, kIdExit); }), wxID_OK);

  CPatchNameDlg escapeDialog(profile_);
  EXPECT_EQ(RunModally(escapeDialog,
                       [](CPatchNameDlg& d) {
                         wxKeyEvent escape = Key(WXK_ESCAPE);
                         d.ProcessWindowEvent(escape);
                       }),
            wxID_CANCEL);

  CPatchNameDlg closeDialog(profile_);
  EXPECT_EQ(RunModally(closeDialog, [](CPatchNameDlg& d) { d.Close(); }), wxID_CANCEL);
}

TEST_F(PatchNameDlgTest, AboutButtonOpensTheAboutBoxOverTheDialog) {
  CPatchNameDlg dialog(profile_);
  wxTEST_DIALOG(Click(dialog, kIdAbout), CExpectAboutBox());
}

TEST_F(PatchNameDlgTest, DroppedFilesFillTheSysExFieldOrTheScriptField) {
  struct Case {
    std::string where;
    std::string dropped;
    std::string sysex;
    std::string script;
  };
  const std::vector<Case> cases = {
      {"dialog", "/music/dumps/a.syx", "/music/dumps/a.syx", ""},
      {"sysex", "/music/dumps/b.syx", "/music/dumps/b.syx", ""},
      {"script", "/music/out/c.txt", "", "/music/out/c.txt"},
  };
  for (const Case& c : cases) {
    CPatchNameDlg dialog(profile_);
    wxWindow& target = c.where == "dialog"  ? static_cast<wxWindow&>(dialog)
                       : c.where == "sysex" ? dialog.SysExField()
                                            : dialog.ScriptField();
    auto* drop = dynamic_cast<wxFileDropTarget*>(target.GetDropTarget());
    ASSERT_NE(drop, nullptr) << c.where;
    wxArrayString files;
    files.Add(wxString::FromUTF8(c.dropped));
    files.Add("/music/ignored.syx");
    EXPECT_TRUE(drop->OnDropFiles(5, 5, files));
    EXPECT_EQ(Text(dialog.SysExField()), c.sysex) << c.where;
    EXPECT_EQ(Text(dialog.ScriptField()), c.script) << c.where;
  }
}

TEST_F(PatchNameDlgTest, AGarbledProfileStillOpensWithEmptyFields) {
  WriteFile(profilePath_, "\xff\xfe[quillmru]\nscript=/x\n\x80");
  CProfileStore garbled(profilePath_);
  CPatchNameDlg dialog(garbled);
  EXPECT_EQ(Text(dialog.SysExField()), "");
  EXPECT_EQ(Text(dialog.ScriptField()), "");
}

}  // namespace
