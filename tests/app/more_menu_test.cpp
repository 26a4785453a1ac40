// The More menu: each format it offers writes what quillmoth-cli writes, the synth choice is
// remembered and reaches the template's buttons, and the keys reach the choosers.
#include "app/more_menu.h"

#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/testing.h>

#include <string>
#include <vector>

#include "app/app_texts.h"
#include "app/chooser_paths.h"
#include "app/patch_name_dlg.h"
#include "app/profile_store.h"
#include "app/resource_ids.h"
#include "generate/formats.h"
#include "generate/messages.h"
#include "patchbank/patch_bank.h"
#include "tests/app/modal_expectations.h"
#include "tests/support/dump_builder.h"
#include "tests/support/run_program.h"
#include "tests/support/test_files.h"

namespace {

class MoreMenuTest : public testing::Test {
 protected:
  MoreMenuTest() { WriteFile(dump_, AsText(BuildDump(kFunctionPrograms))); }

  // What quillmoth-cli writes for `format` from the dump for `synth`: the file, or the list.
  std::string CliWrites(const CFormat& format, const std::string& synth) const {
    const std::string out = folder_.File(std::string("cli") + format.extension);
    const bool list = format.target == FormatTarget::List;
    const std::vector<std::string> args =
        list ? std::vector<std::string>{"names", "--format", format.name, "--synth", synth, dump_}
             : std::vector<std::string>{format.command, "--synth", synth, dump_, out};
    const CProgramOutcome outcome = RunProgram(QUILLMOTH_CLI, args, folder_);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    return list ? outcome.out : ReadFile(out);
  }

  CTempFolder folder_;
  const std::string profilePath_ = folder_.File("quillmoth.ini");
  const std::string dump_ = folder_.File("bank.syx");
  CProfileStore profile_{profilePath_};
};

TEST_F(MoreMenuTest, OffersEveryFormatWithoutAButtonTheSynthsAndReceiving) {
  std::vector<std::string> formats;
  for (const CMoreItem& item : MoreItems()) {
    if (const CFormat* format = MoreFormat(item.id)) formats.push_back(format->name);
  }
  EXPECT_EQ(formats, (std::vector<std::string>{"reabank", "midnam", "text", "json", "csv"}));
  const auto menu = CreateMoreMenu(Synth::MicroKorg);
  EXPECT_EQ(menu->GetLabelText(MoreSynthId(Synth::Ms2000)), "MS2000 / MS2000R (A01-H16)");
  EXPECT_EQ(menu->GetLabelText(MoreSynthId(Synth::MicroKorg)), "microKORG");
  EXPECT_TRUE(menu->IsChecked(MoreSynthId(Synth::MicroKorg)));
  EXPECT_FALSE(menu->IsChecked(MoreSynthId(Synth::Ms2000)));
  EXPECT_EQ(MoreItems().back().text, "Receive from the synth...");
  // Windows' system menu: commands in its steps after About, each back to its entry.
  for (const CMoreItem& item : MoreItems()) {
    if (item.kind == CMoreItem::Kind::Separator) continue;
    const unsigned command = SystemMenuCommand(item.id);
    EXPECT_EQ(command % 16, 0u);
    EXPECT_GT(command, IDM_ABOUTBOX);
    EXPECT_EQ(MoreIdOfSystemCommand(command), item.id);
  }
}

TEST_F(MoreMenuTest, EachFormatWritesTheBytesOfQuillmothCliForEitherSynth) {
  for (const CSynthRow& row : SynthRows()) {
    for (const CMoreItem& item : MoreItems()) {
      const CFormat* format = MoreFormat(item.id);
      if (!format) continue;
      SCOPED_TRACE(std::string(row.option) + " " + format->name);
      const std::string out = folder_.File(std::string("dialog") + format->extension);
      {
        CPatchNameDlg dialog(profile_);
        dialog.RunMoreEntry(MoreSynthId(row.synth));
        dialog.SysExField().SetValue(wxString::FromUTF8(dump_));
        dialog.ScriptField().SetValue(wxString::FromUTF8(out));
        wxTEST_DIALOG(dialog.RunMoreEntry(item.id),
                      CExpectMessageBox(kMsgSuccess, wxICON_INFORMATION));
      }
      EXPECT_EQ(ReadFile(out), CliWrites(*format, row.option));
      // Remembered as the template's buttons remember them.
      EXPECT_EQ(profile_.GetProfileString(kProfileSection, kProfileScriptKey, ""), out);
      EXPECT_EQ(profile_.GetProfileString(kProfileSection, kProfileSysExKey, ""), dump_);
    }
  }
}

TEST_F(MoreMenuTest, TheSameChecksAsTheButtonsWithNothingWritten) {
  const CFormat* reabank = FindFormat("reabank");
  const CFormat* json = FindFormat("json");
  int reabankId = 0;
  int jsonId = 0;
  for (const CMoreItem& item : MoreItems()) {
    if (MoreFormat(item.id) == reabank) reabankId = item.id;
    if (MoreFormat(item.id) == json) jsonId = item.id;
  }
  for (const int id : {reabankId, jsonId}) {
    CPatchNameDlg dialog(profile_);
    dialog.SysExField().SetValue(wxString::FromUTF8(dump_));
    wxTEST_DIALOG(dialog.RunMoreEntry(id), CExpectMessageBox(kMsgFieldsEmpty, wxICON_WARNING));
    dialog.SysExField().SetValue(wxString::FromUTF8(folder_.File("missing.syx")));
    dialog.ScriptField().SetValue(wxString::FromUTF8(folder_.File("out")));
    wxTEST_DIALOG(dialog.RunMoreEntry(id),
                  CExpectMessageBox(ParseFailedMessage(kSysExNotFound), wxICON_WARNING));
  }
  EXPECT_EQ(folder_.EntryCount(), 1u) << "only the dump: no file, no profile";
}

TEST_F(MoreMenuTest, TheSynthChoiceIsRememberedAndTheTemplatesButtonsWriteItsLabels) {
  const std::string script = folder_.File("bank.txt");
  {
    CPatchNameDlg dialog(profile_);
    EXPECT_EQ(dialog.SynthChoice(), CSynthModel(Synth::Ms2000));
    dialog.RunMoreEntry(MoreSynthId(Synth::MicroKorg));
  }
  EXPECT_EQ(profile_.GetProfileString(kProfileSection, kProfileSynthKey, ""), "microkorg");
  CProfileStore restarted(profilePath_);
  CPatchNameDlg dialog(restarted);
  EXPECT_EQ(dialog.SynthChoice(), CSynthModel(Synth::MicroKorg));
  dialog.SysExField().SetValue(wxString::FromUTF8(dump_));
  dialog.ScriptField().SetValue(wxString::FromUTF8(script));
  wxCommandEvent click(wxEVT_BUTTON, kIdCubase);
  wxTEST_DIALOG(dialog.FindWindow(kIdCubase)->ProcessWindowEvent(click),
                CExpectMessageBox(kMsgSuccess, wxICON_INFORMATION));
  CPatchBank bank;
  ASSERT_TRUE(bank.LoadSysEx(dump_));
  EXPECT_EQ(ReadFile(script),
            RenderFormat(*FindFormat("cubase"), bank, {dump_, CSynthModel(Synth::MicroKorg), ""}));

  // A value this version does not know reads as the MS2000.
  for (const char* unknown : {"microKORG", "ms2000r", "", "MicroKorg"}) {
    ASSERT_TRUE(restarted.WriteProfileString(kProfileSection, kProfileSynthKey, unknown));
    CPatchNameDlg again(restarted);
    EXPECT_EQ(again.SynthChoice(), CSynthModel(Synth::Ms2000)) << '"' << unknown << '"';
  }
}

TEST_F(MoreMenuTest, CtrlOAndCtrlSOpenTheTwoChoosers) {
  struct Case {
    int key;
    long style;
    wxString wildcard;
  };
  for (const Case& c : {Case{'O', wxFD_OPEN | wxFD_FILE_MUST_EXIST, kSysExWildcard},
                        Case{'S', wxFD_SAVE | wxFD_OVERWRITE_PROMPT, ScriptWildcard()}}) {
    CPatchNameDlg dialog(profile_);
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = c.key;
    key.m_controlDown = true;
    const std::string chosen = c.key == 'O' ? dump_ : folder_.File("chosen.reabank");
    wxTEST_DIALOG(dialog.ProcessWindowEvent(key),
                  CExpectFileDialog(c.style, c.wildcard.utf8_string(), chosen));
    wxTextCtrl& field = c.key == 'O' ? dialog.SysExField() : dialog.ScriptField();
    EXPECT_EQ(field.GetValue().utf8_string(), chosen);
  }
}

}  // namespace
