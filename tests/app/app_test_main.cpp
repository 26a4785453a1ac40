// Runs the dialog suite inside a started (but not running) Quillmoth application object.
#include <gtest/gtest.h>
#include <wx/config.h>
#include <wx/init.h>

#include <cstdio>

#include "app/patch_name_app.h"

namespace {

// Every wx assert, wxTEST_DIALOG's "dialog was not shown" included, fails the running test.
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
  ADD_FAILURE_AT(file.utf8_str(), line) << "wx assert in " << func.utf8_string() << ": "
                                        << cond.utf8_string() << " " << msg.utf8_string();
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests at build time needs no display.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

  wxApp::SetInstance(new CPatchNameApp);
  if (!wxEntryStart(argc, argv)) {
    std::fprintf(stderr, "cannot start wxWidgets: is DISPLAY set?\n");
    return 1;
  }
  wxConfigBase::DontCreateOnDemand();
  wxSetAssertHandler(FailOnAssert);
  const int result = RUN_ALL_TESTS();
  wxEntryCleanup();
  return result;
}
