// The commands of quillmoth-cli. Each takes the arguments after its name and returns the exit
// status; a wrong argument count is a usage error for main to report.
#pragma once

#include <optional>
#include <string>
#include <vector>

using Arguments = std::vector<std::string>;

enum ExitStatus { kSuccess = 0, kFailure = 1, kUsage = 2 };

struct CCommand {
  const char* name;
  const char* synopsis;  // the arguments, as the usage text shows them
  const char* summary;
  // Empty when the arguments do not fit the command.
  std::optional<int> (*run)(const Arguments& args);
};

std::optional<int> RunCubase(const Arguments& args);
std::optional<int> RunSonar(const Arguments& args);
std::optional<int> RunNames(const Arguments& args);
std::optional<int> RunReaBank(const Arguments& args);
std::optional<int> RunMidnam(const Arguments& args);
#ifdef QUILLMOTH_HAVE_MIDI
std::optional<int> RunPorts(const Arguments& args);
std::optional<int> RunReceive(const Arguments& args);
#endif
