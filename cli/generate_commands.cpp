// cubase and sonar: the generate buttons, on the same code path.
#include "cli/commands.h"
#include "cli/terminal_host.h"
#include "generate/generate_command.h"

namespace {

std::optional<int> Generate(const Arguments& args, ScriptFormat format) {
  if (args.size() != 2) return std::nullopt;
  CTerminalHost host;
  GeneratePatchNameScript(args[0], args[1], format, host);
  return host.Warned() ? kFailure : kSuccess;
}

}  // namespace

std::optional<int> RunCubase(const Arguments& args) { return Generate(args, ScriptFormat::Cubase); }
std::optional<int> RunSonar(const Arguments& args) { return Generate(args, ScriptFormat::Sonar); }
