// Output to a file or standard output, with the generate buttons' checks and warnings.
#include "cli/output.h"

#include <iostream>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#endif

#include "cli/commands.h"
#include "cli/terminal_host.h"
#include "generate/messages.h"
#include "generate/safe_writer.h"

bool WriteStandardOutput(std::string_view content) {
#ifdef _WIN32
  // The bytes a file would hold: CR LF lines must not gain another CR.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  std::cout.write(content.data(), static_cast<std::streamsize>(content.size()));
  return static_cast<bool>(std::cout.flush());
}

bool DeliverOutput(const std::string& path, std::string_view content, CGenerationHost& host) {
  if (path == kStandardOutput) {
    if (WriteStandardOutput(content)) return true;
    host.ShowWarning(kMsgWriteFailed);
    return false;
  }
  switch (WriteFileSafely(path, content)) {
    case WriteOutcome::CannotCreate:
      host.ShowWarning(kMsgCannotCreate);
      return false;
    case WriteOutcome::WriteFailed:
      host.ShowWarning(kMsgWriteFailed);
      return false;
    case WriteOutcome::FolderNotWritable:
      host.ShowWarning(kMsgFolderNotWritable);
      return false;
    case WriteOutcome::TargetUnreadable:
      host.ShowWarning(kMsgTargetUnreadable);
      return false;
    case WriteOutcome::NotDurable:
      host.ShowWarning(kMsgNotDurable);
      return false;
    case WriteOutcome::Written:
      break;
  }
  return true;
}

int RunWriterCommand(const std::string& sysexPath, const std::string& outPath,
                     const BankRenderer& render) {
  CTerminalHost host;
  if (outPath.empty() || sysexPath.empty()) {
    host.ShowWarning(kMsgFieldsEmpty);
    return kFailure;
  }
  CPatchBank bank;
  if (!bank.LoadSysEx(sysexPath)) {
    host.ShowWarning(ParseFailedMessage(bank.GetError()));
    return kFailure;
  }
  return DeliverOutput(outPath, render(bank), host) ? kSuccess : kFailure;
}
