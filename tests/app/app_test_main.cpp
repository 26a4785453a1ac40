// Runs the dialog suite inside a started (but not running) Quillmoth application object.
#include <gtest/gtest.h>
#include <wx/config.h>
#include <wx/init.h>

#include <chrono>
#include <cstdio>
#include <thread>

#ifdef __WXGTK__
#include <X11/Xlib.h>
#endif

#include "app/patch_name_app.h"

namespace {

// Every wx assert, wxTEST_DIALOG's "dialog was not shown" included, fails the running test.
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
  ADD_FAILURE_AT(file.utf8_str(), line) << "wx assert in " << func.utf8_string() << ": "
                                        << cond.utf8_string() << " " << msg.utf8_string();
}

#ifdef __WXGTK__
// Seen on a heavily loaded machine: now and then one of many suites started side by side could
// not open the display for a moment. Wait for it rather than fail a test that never started.
bool WaitForDisplay() {
  for (int attempt = 0; attempt < 50; ++attempt) {
    if (Display* display = XOpenDisplay(nullptr)) {
      XCloseDisplay(display);
      if (attempt > 0)
        std::fprintf(stderr, "the display answered after %d attempts\n", attempt + 1);
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests at build time needs no display.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

#ifdef __WXGTK__
  if (!WaitForDisplay()) {
    std::fprintf(stderr, "cannot open the display: is DISPLAY set?\n");
    return 1;
  }
#endif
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
