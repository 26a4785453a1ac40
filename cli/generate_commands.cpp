// cubase and sonar: the generate buttons, on the same code path; "-" writes to standard output.
#include "cli/commands.h"
#include "cli/output.h"
#include "cli/terminal_host.h"
#include "generate/generate_command.h"
#include "generate/script_writers.h"

namespace {

std::optional<int> Generate(const Arguments& args, ScriptFormat format) {
  if (args.size() != 2) return std::nullopt;
  const std::string& sysexPath = args[0];
  if (args[1] == kStandardOutput) {
    return RunWriterCommand(sysexPath, args[1], [&](const CPatchBank& bank) {
      return RenderScript(format, bank, sysexPath);
    });
  }
  CTerminalHost host;
  GeneratePatchNameScript(sysexPath, args[1], format, host);
  return host.Warned() ? kFailure : kSuccess;
}

}  // namespace

std::optional<int> RunCubase(const Arguments& args) { return Generate(args, ScriptFormat::Cubase); }
std::optional<int> RunSonar(const Arguments& args) { return Generate(args, ScriptFormat::Sonar); }
