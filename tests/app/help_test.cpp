// F1 in either dialog: the help book at that dialog's topic, beside it and usable with it, or
// the message when it cannot open.
#include <gtest/gtest.h>
#include <wx/artprov.h>
#include <wx/display.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/html/winpars.h>
#include <wx/settings.h>
#include <wx/testing.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <string>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#include <unistd.h>

#include <cstdio>
#endif

#ifdef __WXMSW__
#include <wx/msw/wrapcctl.h>
#endif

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

wxHtmlHelpWindow& HelpOf(wxFrame* window) {
  auto* frame = wxDynamicCast(window, wxHtmlHelpFrame);
  EXPECT_NE(frame, nullptr);
  return *frame->GetHelpWindow();
}

// The page shown, and the contents entry selected, in the open help window.
void ExpectTopic(const std::string& page, const std::string& entry) {
  wxFrame* window = App().HelpWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->IsShown());
  EXPECT_EQ(window->GetTitle(), "Quillmoth Help");
  wxHtmlHelpWindow& help = HelpOf(window);
  const wxString opened = help.GetHtmlWindow()->GetOpenedPage();
  EXPECT_TRUE(opened.EndsWith(wxString::FromUTF8(page))) << opened;
  wxTreeCtrl& tree = *help.GetTreeCtrl();
  ASSERT_TRUE(tree.GetSelection().IsOk());
  EXPECT_EQ(tree.GetItemText(tree.GetSelection()).utf8_string(), entry);
}

// Lets the new window be laid out, as the event loop would before anyone looks at it.
void Settle() {
  for (int round = 0; round < 20; ++round) wxTheApp->Yield(true);
}

class HelpTest : public testing::Test {
 protected:
  HelpTest() { App().SetHelpBook(QUILLMOTH_HELP_BOOK); }
  ~HelpTest() override { App().SetHelpBook(QUILLMOTH_HELP_BOOK); }

  CTempFolder folder_;
  CProfileStore profile_{folder_.File("quillmoth.ini")};
};

TEST_F(HelpTest, F1OpensTheTopicOfTheDialogThatHasTheFocusInOneWindow) {
  CPatchNameDlg dialog(profile_);
  PressF1(dialog);
  ExpectTopic("main-dialog.html", "Quillmoth for Cubase/Sonar");
  wxFrame* window = App().HelpWindow();

  CAboutDlg about(&dialog);
  PressF1(about);
  ExpectTopic("about-box.html", "About Quillmoth");
  EXPECT_EQ(App().HelpWindow(), window) << "the same window shows the new topic";
}

TEST_F(HelpTest, TheHelpWindowStandsBesideTheDialogWithEveryTitleAndRoomForThePage) {
  CPatchNameDlg dialog(profile_);
  PressF1(dialog);
  wxFrame* window = App().HelpWindow();
  ASSERT_NE(window, nullptr);
  Settle();
  const wxRect screen = wxDisplay(&dialog).GetClientArea();
  EXPECT_TRUE(screen.Contains(window->GetScreenRect())) << window->GetScreenRect().x;
  EXPECT_TRUE(screen.Contains(dialog.GetScreenRect()));
  EXPECT_FALSE(window->GetScreenRect().Intersects(dialog.GetScreenRect()));

  wxTreeCtrl& tree = *HelpOf(window).GetTreeCtrl();
  int entries = 0;
  for (wxTreeItemId item = tree.GetFirstVisibleItem(); item.IsOk();
       item = tree.GetNextVisible(item)) {
    wxRect text;
    ASSERT_TRUE(tree.GetBoundingRect(item, text, true)) << tree.GetItemText(item);
    EXPECT_LE(text.GetRight(), tree.GetClientSize().GetWidth()) << tree.GetItemText(item);
    ++entries;
  }
  EXPECT_EQ(entries, 13) << "the book and its twelve pages, all open";
  // The page's command lines are wider than any title: the page keeps the larger part.
  const int page = HelpOf(window).GetHtmlWindow()->GetSize().GetWidth();
  EXPECT_GE(page, tree.GetSize().GetWidth() * 3 / 2) << "the tree takes " << tree.GetSize().x;
  EXPECT_GE(page, 560);
}

#ifdef __WXGTK__
// A modal dialog takes GTK's input for its whole window group; the help needs a group of its own
// to be usable while the dialog is.
TEST_F(HelpTest, TheHelpWindowKeepsItsOwnInputBesideAModalDialog) {
  CPatchNameDlg dialog(profile_);
  PressF1(dialog);
  ASSERT_NE(App().HelpWindow(), nullptr);
  GtkWindowGroup* help = gtk_window_get_group(GTK_WINDOW(App().HelpWindow()->GetHandle()));
  GtkWindowGroup* main = gtk_window_get_group(GTK_WINDOW(dialog.GetHandle()));
  EXPECT_NE(help, main);
}

// GTK reports its complaints on stderr; opening the help must give it none.
TEST_F(HelpTest, OpeningTheHelpPrintsNothing) {
  const std::string captured = folder_.File("stderr.txt");
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  FILE* file = std::fopen(captured.c_str(), "w");
  ASSERT_NE(file, nullptr);
  dup2(fileno(file), STDERR_FILENO);
  {
    CPatchNameDlg dialog(profile_);
    PressF1(dialog);
    Settle();
    App().SetHelpBook(QUILLMOTH_HELP_BOOK);  // closes the window
    Settle();
  }
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  std::fclose(file);
  EXPECT_EQ(ReadFile(captured), "");
}
#endif

// Run once more in GTK's dark theme: wxHTML alone would draw the page black on white.
TEST_F(HelpTest, ThePageTakesTheThemesWindowColours) {
  CPatchNameDlg dialog(profile_);
  PressF1(dialog);
  ASSERT_NE(App().HelpWindow(), nullptr);
  Settle();
  wxHtmlWindow& page = *HelpOf(App().HelpWindow()).GetHtmlWindow();
  const wxColour background = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
  EXPECT_EQ(page.GetHTMLBackgroundColour(), background);
  EXPECT_EQ(page.GetParser()->GetActualColor(),
            wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
  const double link = page.GetParser()->GetLinkColor().GetLuminance();
  EXPECT_GE(std::abs(link - background.GetLuminance()), 0.3) << "links stand out";
}

#ifdef __WXMSW__
// The toolbar's pictures keep the toolkit's toolbar size, grown with the screen's DPI (wxMSW took
// its 22 px for a size at 96 DPI and drew 15 px pictures at 144; GTK draws its pictures at their
// own size whatever the toolbar is told). The Wine run at 144 DPI names the DPI it set, so that
// it cannot pass at 96 unseen.
TEST_F(HelpTest, TheToolbarsPicturesGrowWithTheScreensDpi) {
  CPatchNameDlg dialog(profile_);
  PressF1(dialog);
  wxFrame* window = App().HelpWindow();
  ASSERT_NE(window, nullptr);
  Settle();
  const int dpi = window->GetDPI().y;
  if (const char* expected = std::getenv("QUILLMOTH_TEST_DPI")) {
    ASSERT_EQ(dpi, std::atoi(expected));
  }
  wxToolBar* toolbar = HelpOf(window).GetToolBar();
  ASSERT_NE(toolbar, nullptr);
  const int least = toolbar->FromDIP(wxArtProvider::GetDIPSizeHint(wxART_TOOLBAR)).GetHeight();
  ASSERT_GE(least, 16 * dpi / 96);
  EXPECT_GE(toolbar->GetToolBitmapSize().GetHeight(), least);
  // The common control's own buttons have room for them.
  const LRESULT button = ::SendMessage(toolbar->GetHWND(), TB_GETBUTTONSIZE, 0, 0);
  EXPECT_GE(HIWORD(button), least);
  EXPECT_GE(LOWORD(button), least);
}
#endif

TEST_F(HelpTest, EscapeClosesTheHelpWindowAndTheNextF1OpensItAgain) {
  CPatchNameDlg dialog(profile_);
  PressF1(dialog);
  ASSERT_NE(App().HelpWindow(), nullptr);
  wxKeyEvent escape(wxEVT_CHAR_HOOK);
  escape.m_keyCode = WXK_ESCAPE;
  escape.SetEventObject(App().HelpWindow());
  App().HelpWindow()->ProcessWindowEvent(escape);
  Settle();
  EXPECT_EQ(App().HelpWindow(), nullptr);
  PressF1(dialog);
  ExpectTopic("main-dialog.html", "Quillmoth for Cubase/Sonar");
}

// Every page the project lists is there, is in the contents, and links only to pages of the book.
TEST(HelpBook, EveryPageIsListedInTheContentsAndEveryLinkLeadsToAPage) {
  const std::string folder = std::filesystem::path(QUILLMOTH_HELP_BOOK).parent_path().string();
  const std::string project = ReadFile(QUILLMOTH_HELP_BOOK);
  const std::string contents = ReadFile(folder + "/contents.hhc");
  const std::string files = project.substr(project.find("[FILES]"));
  const std::regex page(R"(([a-z-]+\.html))");
  const std::regex link(R"(href="([^"#]+))");
  std::set<std::string> pages;
  for (auto it = std::sregex_iterator(files.begin(), files.end(), page);
       it != std::sregex_iterator(); ++it) {
    pages.insert((*it)[1]);
  }
  EXPECT_GE(pages.size(), 6u);
  for (const std::string& name : pages) {
    SCOPED_TRACE(name);
    EXPECT_NE(contents.find("value=\"" + name + "\""), std::string::npos) << "not in the contents";
    const std::string text = ReadFile(folder + "/" + name);
    ASSERT_FALSE(text.empty());
    for (auto it = std::sregex_iterator(text.begin(), text.end(), link);
         it != std::sregex_iterator(); ++it) {
      const std::string target = (*it)[1];
      EXPECT_TRUE(target == "style.css" || pages.count(target) == 1) << target;
    }
  }
}

// Each platform's book names its own settings folder, and no other platform's; no page is left
// with a placeholder the build did not fill in.
TEST(HelpBook, NamesThisPlatformsSettingsFolder) {
  const std::filesystem::path folder = std::filesystem::path(QUILLMOTH_HELP_BOOK).parent_path();
  const std::string about = ReadFile((folder / "about-box.html").string());
#ifdef _WIN32
  const std::string mine = "%APPDATA%", other = "~/.config";
#else
  const std::string mine = "~/.config", other = "%APPDATA%";
#endif
  EXPECT_NE(about.find(mine), std::string::npos) << about;
  EXPECT_EQ(about.find(other), std::string::npos) << about;
  for (const auto& page : std::filesystem::directory_iterator(folder)) {
    EXPECT_EQ(ReadFile(page.path().string()).find("@QUILLMOTH_"), std::string::npos) << page.path();
  }
}

TEST_F(HelpTest, WithoutABookF1ShowsThatHelpFailed) {
  const std::string damaged = folder_.File("damaged.hhp");
  WriteFile(damaged, "not a help project");
  for (const std::string& book : {std::string(), folder_.File("missing.hhp"), damaged}) {
    App().SetHelpBook(book);
    CPatchNameDlg dialog(profile_);
    wxTEST_DIALOG(PressF1(dialog), CExpectMessageBox("Failed to launch help.", wxICON_WARNING));
    EXPECT_EQ(App().HelpWindow(), nullptr);
  }
}

}  // namespace
