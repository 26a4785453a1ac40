// Standard output, byte for byte.
#include "cli/output.h"

#include <iostream>

// The bytes a file would hold: main has made standard output untranslated on every system
// (UseUntranslatedOutput), so CR LF lines gain no other CR.
bool WriteStandardOutput(std::string_view content) {
  std::cout.write(content.data(), static_cast<std::streamsize>(content.size()));
  return static_cast<bool>(std::cout.flush());
}
