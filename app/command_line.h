// What `quillmoth` makes of its arguments before any window exists, so that --help, --version
// and usage errors need no display.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The exit status when the dialog cannot be shown: the toolkit found no display to open.
inline constexpr int kExitNoDisplay = 1;

struct CStartRequest {
  // The exit status to end with at once, after what was printed; empty to open the dialog.
  std::optional<int> exitStatus;
  // The dump to fill in (a file handed over by the file manager); may be empty.
  std::string sysexPath;
};

// `args` without the program name. --help and --version print to `out`; an unknown option or a
// second file prints the usage to `err` and ends with status 2. "--" ends the options.
CStartRequest ReadCommandLine(const std::vector<std::string>& args, std::ostream& out,
                              std::ostream& err);
