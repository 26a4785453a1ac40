// The one global application object, and the arguments read before the toolkit starts: a
// program started from a console (or with its output redirected) answers --help, --version and
// usage errors there, as quillmoth-cli does; one started from Explorer answers in a message box
// (CPatchNameApp::OnInit).
#include <wx/msw/wrapwin.h>
// windows.h first
#include <shellapi.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/patch_name_app.h"
#include "app/path_text.h"
#include "app/starting_console.h"

wxIMPLEMENT_APP_NO_MAIN(CPatchNameApp);

namespace {

struct CLocalFree {
  void operator()(wchar_t** memory) const { ::LocalFree(memory); }
};

std::vector<std::string> Arguments() {
  int count = 0;
  const std::unique_ptr<wchar_t*[], CLocalFree> wide(
      ::CommandLineToArgvW(::GetCommandLineW(), &count));
  std::vector<std::string> args;
  for (int i = 1; wide && i < count; ++i) args.push_back(ToCoreText(wxString(wide[i])));
  return args;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR, int show) {
  std::ostringstream out;
  std::ostringstream err;
  const CStartRequest request = ReadCommandLine(Arguments(), out, err);
  if (request.exitStatus && AnswerOnStartingConsole(out.str(), err.str())) {
    return *request.exitStatus;
  }
  return wxEntry(instance, previous, nullptr, show);
}
