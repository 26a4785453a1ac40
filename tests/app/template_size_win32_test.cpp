// On Windows the dialogs are the templates' sizes in pixels, as the resource compiler would make
// them: MS Sans Serif 8 at 96 DPI has dialog base units of 6 x 13 pixels.
#include <gtest/gtest.h>
#include <wx/font.h>

#include "app/about_dlg.h"
#include "app/patch_name_dlg.h"
#include "app/profile_store.h"
#include "tests/support/test_files.h"

namespace {

TEST(TemplateSize, BothDialogsAreTheTemplatesSizeInMsSansSerif8) {
  const CTempFolder folder;
  CProfileStore profile(folder.File("quillmoth.ini"));
  CPatchNameDlg dialog(profile);
  CAboutDlg about(&dialog);
  ASSERT_EQ(dialog.GetDPI(), wxSize(96, 96)) << "the pixel sizes below are for 96 DPI";
  for (const wxWindow* window : {static_cast<wxWindow*>(&dialog), static_cast<wxWindow*>(&about)}) {
    EXPECT_EQ(window->GetFont().GetFaceName(), "MS Sans Serif");
    EXPECT_EQ(window->GetFont().GetPointSize(), 8);
  }
  EXPECT_EQ(dialog.ConvertPixelsToDialog(dialog.GetClientSize()), wxSize(322, 134));
  EXPECT_EQ(dialog.GetClientSize(), wxSize(483, 218));
  EXPECT_EQ(about.ConvertPixelsToDialog(about.GetClientSize()), wxSize(235, 73));
  EXPECT_EQ(about.GetClientSize(), wxSize(353, 119));
}

}  // namespace
