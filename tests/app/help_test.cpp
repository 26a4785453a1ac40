// F1 in either dialog: the help book at that dialog's topic, or the message when it cannot open.
#include <gtest/gtest.h>
#include <wx/testing.h>

#include <string>

#include "app/about_dlg.h"
#include "app/patch_name_app.h"
#include "app/patch_name_dlg.h"
#include "app/profile_store.h"
#include "tests/app/modal_expectations.h"
#include "tests/support/test_files.h"

namespace {

void PressF1(wxDialog& dialog) {
  wxKeyEvent f1(wxEVT_CHAR_HOOK);
  f1.m_keyCode = WXK_F1;
  f1.SetEventObject(&dialog);
  dialog.ProcessWindowEvent(f1);
}

CPatchNameApp& App() { return *static_cast<CPatchNameApp*>(wxTheApp); }

class HelpTest : public testing::Test {
 protected:
  ~HelpTest() override { App().SetHelpBook(QUILLMOTH_HELP_BOOK); }

  CTempFolder folder_;
  CProfileStore profile_{folder_.File("quillmoth.ini")};
};

TEST_F(HelpTest, F1OpensTheTopicOfTheDialogThatHasTheFocus) {
  App().SetHelpBook(QUILLMOTH_HELP_BOOK);
  CPatchNameDlg dialog(profile_);
  wxTEST_DIALOG(PressF1(dialog), CExpectHelpPage("main-dialog.html"));
  CAboutDlg about(&dialog);
  wxTEST_DIALOG(PressF1(about), CExpectHelpPage("about-box.html"));
}

TEST_F(HelpTest, WithoutABookF1ShowsThatHelpFailed) {
  const std::string damaged = folder_.File("damaged.hhp");
  WriteFile(damaged, "not a help project");
  for (const std::string& book : {std::string(), folder_.File("missing.hhp"), damaged}) {
    App().SetHelpBook(book);
    CPatchNameDlg dialog(profile_);
    wxTEST_DIALOG(PressF1(dialog), CExpectMessageBox("Failed to launch help.", wxICON_WARNING));
  }
}

}  // namespace
