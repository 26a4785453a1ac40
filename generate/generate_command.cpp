// The generation function.
#include "generate/generate_command.h"

#include "generate/dump_file_check.h"
#include "generate/messages.h"
#include "generate/safe_writer.h"
#include "generate/same_file.h"
#include "patchbank/patch_bank.h"

namespace {

bool WritesAFile(const CGenerationRequest& request) {
  return !request.standardOutput ||
         (request.format->target != FormatTarget::List && request.outPath != kStandardOutput);
}

WriteOutcome Deliver(const CGenerationRequest& request, std::string_view content) {
  if (WritesAFile(request)) return WriteFileSafely(request.outPath, content);
  return request.standardOutput(content) ? WriteOutcome::Written : WriteOutcome::WriteFailed;
}

}  // namespace

bool GeneratePatchNames(const CGenerationRequest& request, CGenerationHost& host) {
  const std::string& sysexPath = request.render.sysexPath;
  if (request.format->target == FormatTarget::File &&
      (request.outPath.empty() || sysexPath.empty())) {
    host.ShowWarning(kMsgFieldsEmpty);
    return false;
  }
  CPatchBank bank;
  if (!bank.LoadSysEx(sysexPath)) {
    const std::string problem = DumpFileProblem(sysexPath);
    host.ShowWarning(ParseFailedMessage(problem.empty() ? bank.GetError() : problem));
    return false;
  }
  if (request.dumpRead) request.dumpRead(DescribeDumpOrigin(bank.GetOrigin(), sysexPath));
  // The user's only copy of the synth's programs, perhaps: never replaced by its patch names.
  if (WritesAFile(request) && NamesSameFile(request.outPath, sysexPath)) {
    host.ShowWarning(kMsgSameFile);
    return false;
  }
  const WriteOutcome outcome =
      Deliver(request, RenderFormat(*request.format, bank, request.render));
  if (outcome != WriteOutcome::Written) {
    host.ShowWarning(WriteOutcomeMessage(outcome));
    return false;
  }
  if (request.rememberPaths) {
    host.WriteProfileString(kProfileSection, kProfileScriptKey, request.outPath);
    host.WriteProfileString(kProfileSection, kProfileSysExKey, sysexPath);
  }
  host.ShowInformation(kMsgSuccess);
  return true;
}

void GeneratePatchNameScript(const std::string& sysexPath, const std::string& scriptPath,
                             ScriptFormat format, CGenerationHost& host) {
  CGenerationRequest request;
  request.format = FindFormat(format == ScriptFormat::Cubase ? "cubase" : "sonar");
  request.render.sysexPath = sysexPath;
  request.outPath = scriptPath;
  request.rememberPaths = true;
  GeneratePatchNames(request, host);
}
