// Runs a program as a script or a shell would, capturing what it prints.
#pragma once

#include <string>
#include <vector>

#include "tests/support/test_files.h"

struct CProgramOutcome {
  int status;  // the exit status; -1 when the program did not exit by itself
  std::string out;
  std::string err;
};

// `args` are handed over as the system passes arguments (wide characters on Windows, from UTF-8);
// stdout and stderr go through files in `folder`, stdout to `stdoutPath` instead when given (`out`
// is empty then).
CProgramOutcome RunProgram(const std::string& program, const std::vector<std::string>& args,
                           const CTempFolder& folder, const std::string& stdoutPath = "");
