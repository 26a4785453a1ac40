// Starting quillmoth from a terminal, the wrapping of message boxes, and the About box's lines.
#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/testing.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/about_dlg.h"
#include "app/command_line.h"
#include "app/message_box.h"
#include "tests/app/modal_expectations.h"
#include "tests/support/run_program.h"
#include "tests/support/test_files.h"

namespace {

constexpr char kUsage[] =
    "Usage: quillmoth [SYSEX]\n"
    "       quillmoth --help | --version\n";
constexpr char kHelp[] =
    "Usage: quillmoth [SYSEX]\n"
    "       quillmoth --help | --version\n"
    "\n"
    "Opens the Quillmoth dialog, which turns a Korg MS2000 program dump (.syx, or a MIDI file\n"
    ".mid or .prg that holds one) into a Cubase patch-name script or a Sonar instrument\n"
    "definition. SYSEX, when given, fills the dump field, as opening a .syx file with Quillmoth\n"
    "from a file manager does. F1 in the dialog opens the help book; quillmoth-cli does the same\n"
    "work from the command line.\n";

// The built program: without any display to open; on Windows through the handles it was given,
// as from a console, never in a box that would wait for a click.
TEST(ProgramStart, AnswersHelpVersionAndUsageErrorsWithoutADisplay) {
  const struct {
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;
  } cases[] = {
      {{"--help"}, 0, kHelp, ""},
      {{"-h"}, 0, kHelp, ""},
      {{"--version"}, 0, "quillmoth " QUILLMOTH_VERSION "\n", ""},
      {{"--bogus"}, 2, "", std::string("quillmoth: unknown option --bogus\n") + kUsage},
      {{"a.syx", "--version"},
       2,
       "",
       std::string("quillmoth: unknown option --version\n") + kUsage},
      {{"--help", "a.syx"}, 2, "", std::string("quillmoth: unknown option --help\n") + kUsage},
      {{"a.syx", "b.syx"}, 2, "", std::string("quillmoth: one SysEx file at a time\n") + kUsage},
  };
  const CTempFolder folder;
  for (const auto& c : cases) {
#ifdef _WIN32
    const CProgramOutcome outcome = RunProgram(QUILLMOTH_APP, c.args, folder);
#else
    std::vector<std::string> args = {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", QUILLMOTH_APP};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CProgramOutcome outcome = RunProgram("/usr/bin/env", args, folder);
#endif
    EXPECT_EQ(outcome.status, c.status) << testing::PrintToString(c.args);
    EXPECT_EQ(outcome.out, c.out) << testing::PrintToString(c.args);
    EXPECT_EQ(outcome.err, c.err) << testing::PrintToString(c.args);
  }
}

#ifndef _WIN32
// Anything else needs the dialog: without a display that is the documented status 1 with the
// reason on stderr, not the toolkit's own -1 (255).
TEST(ProgramStart, EndsWithStatusOneAndAReasonWhenThereIsNoDisplay) {
  const CTempFolder folder;
  const std::vector<std::string> cases[] = {
      {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", QUILLMOTH_APP},
      {"-u", "WAYLAND_DISPLAY", "DISPLAY=:65000", QUILLMOTH_APP, "a.syx"},
  };
  for (const std::vector<std::string>& args : cases) {
    const CProgramOutcome outcome = RunProgram("/usr/bin/env", args, folder);
    EXPECT_EQ(outcome.status, 1) << testing::PrintToString(args);
    EXPECT_EQ(outcome.out, "");
    EXPECT_NE(outcome.err.find("DISPLAY"), std::string::npos) << outcome.err;
  }
}

#endif

TEST(ProgramStart, TakesOneFileAsTheDumpWithDashDashBeforeOddNames) {
  const struct {
    std::vector<std::string> args;
    std::string sysex;
  } cases[] = {
      {{}, ""},
      {{"/music/bank.syx"}, "/music/bank.syx"},
      {{"-"}, "-"},
      {{"--", "-bank.syx"}, "-bank.syx"},
      {{"--", "--help"}, "--help"},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    std::ostringstream err;
    const CStartRequest request = ReadCommandLine(c.args, out, err);
    EXPECT_FALSE(request.exitStatus) << testing::PrintToString(c.args);
    EXPECT_EQ(request.sysexPath, c.sysex);
    EXPECT_EQ(out.str() + err.str(), "");
  }
}

// One unit per character, so that the cases read as columns.
int Columns(const wxString& text) { return static_cast<int>(text.length()); }

TEST(MessageBoxText, WrapsAtSpacesKeepsLineBreaksAndCutsWordsLongerThanALine) {
  const struct {
    const char* text;
    int width;
    const char* wrapped;
  } cases[] = {
      {"short", 10, "short"},
      {"", 10, ""},
      {"one two three four", 9, "one two\nthree\nfour"},
      {"exactly 9", 9, "exactly 9"},
      {"Doh ! I could", 7, "Doh ! I\ncould"},
      {"first\nsecond line here", 11, "first\nsecond line\nhere"},
      {"/a/very/long/path.syx ok", 8, "/a/very/\nlong/pat\nh.syx ok"},
      {"two  spaces", 20, "two  spaces"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WrapText(c.text, c.width, Columns).utf8_string(), c.wrapped) << c.text;
  }
}

#ifdef __WXGTK__
// A long warning is wrapped to lines no wider than the screen leaves room for, and reads the
// same once the line breaks are spaces again. (Windows' own box wraps by itself.)
class CExpectWrappedBox : public wxExpectModalBase<CAppMessageDialog, CExpectWrappedBox> {
 public:
  explicit CExpectWrappedBox(const wxString& text) : text_(text) {}

 protected:
  int OnInvoked(CAppMessageDialog* box) const override {
    EXPECT_EQ(GivenText(box), text_);
    wxString shown = box->GetMessage();
    EXPECT_GT(shown.Freq('\n'), 1u);
    shown.Replace("\n", " ");
    EXPECT_EQ(shown, text_);
    const wxRect screen = wxDisplay(box).GetClientArea();
    EXPECT_LE(box->GetSize().GetWidth(), screen.GetWidth());
    EXPECT_LE(box->GetSize().GetHeight(), screen.GetHeight());
    return wxID_OK;
  }

 private:
  wxString text_;
};

TEST(MessageBoxText, ALongWarningIsWrappedToFitTheScreen) {
  wxString text;
  for (int sentence = 0; sentence < 12; ++sentence) {
    if (!text.empty()) text += ' ';
    text += "Doh ! I could not write the whole script file, is the disk full ?";
  }
  wxTEST_DIALOG(ShowMessageBox(nullptr, text, wxICON_WARNING), CExpectWrappedBox(text));
}
#endif

int Brightness(const wxColour& colour) { return colour.Red() + colour.Green() + colour.Blue(); }

TEST(AboutBox, DrawsItsRuleInTheThemesTextColourAgainstItsBackground) {
  CAboutDlg about(nullptr);
  const wxPanel* rule = nullptr;
  for (wxWindow* child : about.GetChildren()) {
    auto* panel = dynamic_cast<wxPanel*>(child);
    if (panel != nullptr && panel->GetSize().GetHeight() <= 2) rule = panel;
  }
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->GetBackgroundColour(), wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
  // However the theme colours it, the rule stands out from the box it is drawn on.
  EXPECT_GE(
      std::abs(Brightness(rule->GetBackgroundColour()) - Brightness(about.GetBackgroundColour())),
      3 * 64);
}

// The template gives each line a fixed size: the notice with the licence must still fit its own.
TEST(AboutBox, ShowsEveryLineWhole) {
  CAboutDlg about(nullptr);
  int texts = 0;
  for (wxWindow* child : about.GetChildren()) {
    auto* text = dynamic_cast<wxStaticText*>(child);
    if (text == nullptr) continue;
    ++texts;
    SCOPED_TRACE(text->GetLabel().ToStdString());
    for (const wxString& line : wxSplit(text->GetLabel(), '\n', '\0')) {
      EXPECT_LE(text->GetTextExtent(line).GetWidth(), text->GetSize().GetWidth());
    }
  }
  EXPECT_EQ(texts, 3);
}

}  // namespace
