// Fuzzes the profile store's reading: arbitrary file bytes, then the two remembered paths.
#include <wx/init.h>
#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/profile_store.h"
#include "generate/messages.h"

namespace {

// A wx assert on hostile text is a finding, not a message on stderr.
void AbortOnAssert(const wxString& file, int line, const wxString& function, const wxString& cond,
                   const wxString& message) {
  std::fprintf(
      stderr, "wx assert at %s:%d in %s: %s %s\n", static_cast<const char*>(file.utf8_str()), line,
      static_cast<const char*>(function.utf8_str()), static_cast<const char*>(cond.utf8_str()),
      static_cast<const char*>(message.utf8_str()));
  std::abort();
}

bool StartWx() {
  static wxInitializer initializer;
  wxSetAssertHandler(AbortOnAssert);
  return initializer.IsOk();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool started = StartWx();
  if (!started) std::abort();
  const auto profile = ParseProfile({reinterpret_cast<const char*>(data), size});
  if (!profile) std::abort();
  for (const char* key : {kProfileScriptKey, kProfileSysExKey}) {
    wxString value;
    profile->Read(wxString("/") + kProfileSection + "/" + key, &value);
  }
  return 0;
}
