// The generation command.
#include "generate/generate_command.h"

#include "generate/messages.h"
#include "generate/safe_writer.h"
#include "generate/script_writers.h"
#include "patchbank/patch_bank.h"

std::string ParseFailedMessage(const std::string& reason) {
  return "Doh ! I could not parse that SysEx file because " + reason + ".";
}

void GeneratePatchNameScript(const std::string& sysexPath, const std::string& scriptPath,
                             ScriptFormat format, CGenerationHost& host) {
  if (scriptPath.empty() || sysexPath.empty()) {
    host.ShowWarning(kMsgFieldsEmpty);
    return;
  }
  CPatchBank bank;
  if (!bank.LoadSysEx(sysexPath)) {
    host.ShowWarning(ParseFailedMessage(bank.GetError()));
    return;
  }
  switch (WriteFileSafely(scriptPath, RenderScript(format, bank, sysexPath))) {
    case WriteOutcome::CannotCreate:
      host.ShowWarning(kMsgCannotCreate);
      return;
    case WriteOutcome::WriteFailed:
      host.ShowWarning(kMsgWriteFailed);
      return;
    case WriteOutcome::FolderNotWritable:
      host.ShowWarning(kMsgFolderNotWritable);
      return;
    case WriteOutcome::TargetUnreadable:
      host.ShowWarning(kMsgTargetUnreadable);
      return;
    case WriteOutcome::NotDurable:
      host.ShowWarning(kMsgNotDurable);
      return;
    case WriteOutcome::Written:
      break;
  }
  host.WriteProfileString(kProfileSection, kProfileScriptKey, scriptPath);
  host.WriteProfileString(kProfileSection, kProfileSysExKey, sysexPath);
  host.ShowInformation(kMsgSuccess);
}
