// quillmoth-cli: the generate buttons for scripts and batch runs.
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "cli/terminal_host.h"
#include "generate/generate_command.h"
#include "generate/messages.h"
#include "generate/patch_label.h"
#include "patchbank/patch_bank.h"
#include "quillmoth_version.h"

namespace {

enum ExitStatus { kSuccess = 0, kFailure = 1, kUsage = 2 };

constexpr char kUsageText[] =
    "Usage: quillmoth-cli cubase SYSEX SCRIPT   write a Cubase patch-name script\n"
    "       quillmoth-cli sonar SYSEX SCRIPT    write a Sonar instrument definition\n"
    "       quillmoth-cli names SYSEX           list the 128 programs as LABEL NAME\n"
    "       quillmoth-cli --help | --version\n";

constexpr char kHelpText[] =
    "Reads a Korg MS2000 program dump (.syx: a current program, program or all-data dump)\n"
    "and writes the patch-name file a sequencer loads to show the 128 programs by name.\n"
    "Paths are used exactly as given. The remembered paths of the dialog are not changed.\n"
    "\n"
    "Exit status: 0 on success, 1 when the dump cannot be read or the file cannot be\n"
    "written (the reason is printed on stderr), 2 for a usage error.\n";

int PrintNames(const std::string& sysexPath) {
  CPatchBank bank;
  if (!bank.LoadSysEx(sysexPath)) {
    std::cerr << ParseFailedMessage(bank.GetError()) << '\n';
    return kFailure;
  }
  for (int index = 0; index < static_cast<int>(CPatchBank::kPatchCount); ++index) {
    std::cout << PatchLabel(index) << ' ' << bank.GetName(index) << '\n';
  }
  std::cout.flush();
  return std::cout ? kSuccess : kFailure;
}

int Generate(const std::string& sysexPath, const std::string& scriptPath, ScriptFormat format) {
  CTerminalHost host;
  GeneratePatchNameScript(sysexPath, scriptPath, format, host);
  return host.Warned() ? kFailure : kSuccess;
}

int Run(const std::vector<std::string>& args) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << kUsageText << '\n' << kHelpText;
    return kSuccess;
  }
  if (args.size() == 1 && args[0] == "--version") {
    std::cout << "quillmoth-cli " << kQuillmothVersion << '\n';
    return kSuccess;
  }
  if (args.size() == 3 && args[0] == "cubase")
    return Generate(args[1], args[2], ScriptFormat::Cubase);
  if (args.size() == 3 && args[0] == "sonar")
    return Generate(args[1], args[2], ScriptFormat::Sonar);
  if (args.size() == 2 && args[0] == "names") return PrintNames(args[1]);
  std::cerr << kUsageText;
  return kUsage;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef SIGXFSZ
  // Past a file-size limit, let the write fail and be reported instead of killing the process.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  return Run(std::vector<std::string>(argv + 1, argv + argc));
}
