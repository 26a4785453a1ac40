// Runs the dialog suite inside a started (but not running) Quillmoth application object.
#include <gtest/gtest.h>
#include <wx/config.h>
#include <wx/init.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#ifdef __WXGTK__
#include <gtk/gtk.h>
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
constexpr char kLateLocaleWarning[] = "gtk_disable_setlocale() must be called before gtk_init()";

// Seen on a loaded two-core machine with suites started side by side: now and then GTK could not
// open the virtual display, which answered the next moment. So GTK is started here, with a few
// tries, before wxWidgets finds it started. As wxWidgets would, it leaves the locale alone.
bool StartGtk(int& argc, char**& argv) {
  gtk_disable_setlocale();
  for (int attempt = 1; attempt <= 30; ++attempt) {
    if (gtk_init_check(&argc, &argv)) {
      if (attempt > 1) std::fprintf(stderr, "GTK started at attempt %d\n", attempt);
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

// wxWidgets asks GTK not to set the locale once more, which GTK warns about after its start.
GLogWriterOutput DropLateLocaleWarning(GLogLevelFlags level, const GLogField* fields, gsize count,
                                       gpointer data) {
  for (gsize i = 0; i < count; ++i) {
    if (std::strcmp(fields[i].key, "MESSAGE") == 0 && fields[i].length < 0 &&
        std::strcmp(static_cast<const char*>(fields[i].value), kLateLocaleWarning) == 0) {
      return G_LOG_WRITER_HANDLED;
    }
  }
  return g_log_writer_default(level, fields, count, data);
}
#endif

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests at build time needs no display.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

#ifdef __WXGTK__
  if (!StartGtk(argc, argv)) {
    std::fprintf(stderr, "cannot start GTK: is DISPLAY set?\n");
    return 1;
  }
  g_log_set_writer_func(DropLateLocaleWarning, nullptr, nullptr);
#endif
  wxApp::SetInstance(new CPatchNameApp);
  const bool started = wxEntryStart(argc, argv);
  if (!started) {
    std::fprintf(stderr, "cannot start wxWidgets: is DISPLAY set?\n");
    return 1;
  }
  wxConfigBase::DontCreateOnDemand();
  wxSetAssertHandler(FailOnAssert);
  const int result = RUN_ALL_TESTS();
  wxEntryCleanup();
  return result;
}
