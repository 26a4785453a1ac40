// quillmoth's arguments.
#include "app/command_line.h"

#include "quillmoth_version.h"

namespace {

constexpr int kUsageError = 2;

constexpr char kUsage[] =
    "Usage: quillmoth [SYSEX]\n"
    "       quillmoth --help | --version\n";

constexpr char kHelp[] =
    "Opens the Quillmoth dialog, which turns a Korg MS2000 program dump (.syx, or a MIDI file\n"
    ".mid or .prg that holds one) into a Cubase patch-name script or a Sonar instrument\n"
    "definition. SYSEX, when given, fills the dump field, as opening a .syx file with Quillmoth\n"
    "from a file manager does. F1 in the dialog opens the help book; quillmoth-cli does the same\n"
    "work from the command line.\n";

}  // namespace

CStartRequest ReadCommandLine(const std::vector<std::string>& args, std::ostream& out,
                              std::ostream& err) {
  CStartRequest request;
  bool optionsEnded = false;
  bool haveFile = false;
  for (const std::string& arg : args) {
    if (!optionsEnded && args.size() == 1 && (arg == "--help" || arg == "-h")) {
      out << kUsage << '\n' << kHelp;
      request.exitStatus = 0;
      return request;
    }
    if (!optionsEnded && args.size() == 1 && arg == "--version") {
      out << "quillmoth " << kQuillmothVersion << '\n';
      request.exitStatus = 0;
      return request;
    }
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
      err << "quillmoth: unknown option " << arg << '\n' << kUsage;
      request.exitStatus = kUsageError;
      return request;
    } else if (haveFile) {
      err << "quillmoth: one SysEx file at a time\n" << kUsage;
      request.exitStatus = kUsageError;
      return request;
    } else {
      request.sysexPath = arg;
      haveFile = true;
    }
  }
  return request;
}
