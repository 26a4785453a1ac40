// The one global application object, and the arguments read before the toolkit starts, so that
// --help and --version work without a display.
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/patch_name_app.h"

wxIMPLEMENT_APP_NO_MAIN(CPatchNameApp);

int main(int argc, char** argv) {
  const CStartRequest request =
      ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
  if (request.exitStatus) return *request.exitStatus;
  // The toolkit fails to start without a display it can open; it says why on stderr.
  return wxEntry(argc, argv) == 0 ? 0 : kExitNoDisplay;
}
