// names: the 128 programs as a list on standard output, as text, JSON or CSV.
#include "cli/commands.h"
#include "cli/output.h"
#include "cli/synth_option.h"
#include "cli/terminal_host.h"
#include "generate/bank_writer.h"
#include "generate/messages.h"
#include "generate/name_list_writers.h"

namespace {

std::optional<BankWriter> ListWriter(const std::string& format) {
  if (format == "text") return WriteNameListText;
  if (format == "json") return WriteNameListJson;
  if (format == "csv") return WriteNameListCsv;
  return std::nullopt;
}

}  // namespace

std::optional<int> RunNames(const Arguments& allArgs) {
  const auto choice = TakeSynthOption(allArgs, "names");
  if (!choice) return std::nullopt;
  const Arguments& args = choice->rest;
  std::optional<std::string> sysexPath;
  BankWriter writer = WriteNameListText;
  for (std::size_t at = 0; at < args.size(); ++at) {
    if (args[at] == "--format" && at + 1 < args.size()) {
      const auto chosen = ListWriter(args[++at]);
      if (!chosen) return std::nullopt;
      writer = *chosen;
    } else if (!sysexPath && args[at] != "--format") {
      sysexPath = args[at];
    } else {
      return std::nullopt;
    }
  }
  if (!sysexPath) return std::nullopt;

  CTerminalHost host;
  CPatchBank bank;
  if (!bank.LoadSysEx(*sysexPath)) {
    host.ShowWarning(ParseFailedMessage(bank.GetError()));
    return kFailure;
  }
  return DeliverOutput(kStandardOutput,
                       RenderWith(writer, bank, choice->synth.value_or(CSynthModel())), host)
             ? kSuccess
             : kFailure;
}
