// Standard output, byte for byte.
#include "cli/output.h"

#include <iostream>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#endif

bool WriteStandardOutput(std::string_view content) {
#ifdef _WIN32
  // The bytes a file would hold: CR LF lines must not gain another CR.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  std::cout.write(content.data(), static_cast<std::streamsize>(content.size()));
  return static_cast<bool>(std::cout.flush());
}
