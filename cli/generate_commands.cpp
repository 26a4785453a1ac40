// cubase and sonar: the generate buttons, on the same code path; "-" writes to standard output.
#include "cli/commands.h"
#include "cli/output.h"
#include "cli/synth_option.h"
#include "cli/terminal_host.h"
#include "generate/generate_command.h"
#include "generate/script_writers.h"

namespace {

std::optional<int> Generate(const Arguments& allArgs, ScriptFormat format, const char* command) {
  const auto choice = TakeSynthOption(allArgs, command);
  if (!choice || choice->rest.size() != 2) return std::nullopt;
  const Arguments& args = choice->rest;
  const CSynthModel synth = choice->synth.value_or(CSynthModel());
  const std::string& sysexPath = args[0];
  if (args[1] == kStandardOutput) {
    return RunWriterCommand(sysexPath, args[1], [&](const CPatchBank& bank) {
      return RenderScript(format, bank, sysexPath, synth);
    });
  }
  CTerminalHost host;
  GeneratePatchNameScript(sysexPath, args[1], format, host, synth);
  return host.Warned() ? kFailure : kSuccess;
}

}  // namespace

std::optional<int> RunCubase(const Arguments& args) {
  return Generate(args, ScriptFormat::Cubase, "cubase");
}
std::optional<int> RunSonar(const Arguments& args) {
  return Generate(args, ScriptFormat::Sonar, "sonar");
}
