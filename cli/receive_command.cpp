// receive: asks the synth for a dump over MIDI, checks it and saves it, then optionally writes
// the patch-name file from it.
#include <cstdio>
#include <iostream>
#include <string_view>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "cli/midi_commands.h"
#include "cli/midi_options.h"
#include "cli/output.h"
#include "cli/receive_progress.h"
#include "generate/safe_writer.h"
#include "midi/dump_receiver.h"
#include "midi/port_selection.h"

namespace {

using CommandFunction = std::optional<int> (*)(const Arguments&);

struct CReceiveOptions {
  std::string api;
  std::string input;
  std::string output;
  int channel = 0;  // 0-15 on the wire, shown as 1-16
  DumpKind kind = DumpKind::Programs;
  std::string dumpPath;
  // --then FORMAT SCRIPT: the command that writes FORMAT, run as `quillmoth-cli FORMAT OUT SCRIPT`.
  CommandFunction thenCommand = nullptr;
  std::string thenScript;
};

std::optional<DumpKind> ParseKind(const std::string& text) {
  if (text == "programs") return DumpKind::Programs;
  if (text == "current") return DumpKind::CurrentProgram;
  if (text == "all") return DumpKind::AllData;
  return std::nullopt;
}

CommandFunction ParseFormat(const std::string& text) {
  const std::pair<const char*, CommandFunction> formats[] = {
      {"cubase", RunCubase}, {"sonar", RunSonar}, {"reabank", RunReaBank}, {"midnam", RunMidnam}};
  for (const auto& [name, command] : formats) {
    if (text == name) return command;
  }
  return nullptr;
}

std::optional<int> ParseChannel(const std::string& text) {
  if (text.empty() || text.size() > 2 ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  const int channel = std::stoi(text);
  if (channel < 1 || channel > 16) return std::nullopt;
  return channel - 1;
}

// Empty when the arguments do not fit; a wrong value is named on stderr first.
std::optional<CReceiveOptions> ParseOptions(const Arguments& args) {
  CReceiveOptions options;
  bool haveDumpPath = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--then") {
      if (i + 2 >= args.size()) return std::nullopt;
      options.thenCommand = ParseFormat(args[i + 1]);
      if (!options.thenCommand) {
        std::cerr << "quillmoth-cli receive: --then takes cubase, sonar, reabank or midnam\n";
        return std::nullopt;
      }
      options.thenScript = args[i + 2];
      i += 2;
    } else if (arg == "--in" || arg == "--out" || arg == "--api" || arg == "--channel" ||
               arg == "--kind") {
      if (!hasValue) return std::nullopt;
      const std::string& value = args[++i];
      if (arg == "--in") options.input = value;
      if (arg == "--out") options.output = value;
      if (arg == "--api") options.api = value;
      if (arg == "--channel") {
        const auto channel = ParseChannel(value);
        if (!channel) {
          std::cerr << "quillmoth-cli receive: --channel takes 1 to 16\n";
          return std::nullopt;
        }
        options.channel = *channel;
      }
      if (arg == "--kind") {
        const auto kind = ParseKind(value);
        if (!kind) {
          std::cerr << "quillmoth-cli receive: --kind takes programs, current or all\n";
          return std::nullopt;
        }
        options.kind = *kind;
      }
    } else if (arg.rfind("--", 0) == 0 || haveDumpPath) {
      return std::nullopt;
    } else {
      options.dumpPath = arg;
      haveDumpPath = true;
    }
  }
  if (!haveDumpPath) return std::nullopt;
  if (options.thenCommand && options.dumpPath == kStandardOutput) {
    std::cerr << "quillmoth-cli receive: --then reads OUT.syx, so it cannot be -\n";
    return std::nullopt;
  }
  return options;
}

bool StderrIsTerminal() {
#ifdef _WIN32
  return _isatty(_fileno(stderr)) != 0;
#else
  return isatty(fileno(stderr)) != 0;
#endif
}

std::string FailureText(const CReceiveResult& result, const CReceiveOptions& options) {
  const std::string channel = std::to_string(options.channel + 1);
  const std::string asked = DumpKindName(options.kind);
  switch (result.outcome) {
    case ReceiveOutcome::SendFailed:
      return "could not send the request to the synth: " + result.detail;
    case ReceiveOutcome::NoAnswer:
      // The MIDI systems never pass on an exclusive cut short, so silence and half an answer
      // look the same here.
      return "no complete answer from the synth: check both MIDI cables (synth OUT to --in, --out "
             "to synth IN), that the synth's global MIDI channel is " +
             channel + ", and that its MIDI filter SystemEx is set to ENA";
    case ReceiveOutcome::Refused:
      return "the synth refused to send its " + asked + " (it answered with a data load error)";
    case ReceiveOutcome::Broken:
      return "the synth's answer is incomplete or broken: " + result.detail;
    case ReceiveOutcome::WrongKind:
      return std::string("the synth sent a ") + DumpKindName(*result.receivedKind) + ", not the " +
             asked + " asked for";
    case ReceiveOutcome::TooLong:
      return "the input sent an exclusive message longer than the " + asked +
             " asked for: receive stopped";
    case ReceiveOutcome::Flooded:
      return "more MIDI data arrived at once than the input can hold: receive stopped (is "
             "something else sending to this port?)";
    case ReceiveOutcome::ServerLost:
      return "the MIDI server stopped during the receive: start it again, then try again";
    case ReceiveOutcome::Received:
      break;
  }
  return {};
}

int Save(const MidiBytes& dump, const std::string& path) {
  const std::string_view content(reinterpret_cast<const char*>(dump.data()), dump.size());
  if (path == kStandardOutput) {
    if (WriteStandardOutput(content)) return kSuccess;
    std::cerr << "could not write the dump to standard output\n";
    return kFailure;
  }
  switch (WriteFileSafely(path, content)) {
    case WriteOutcome::Written:
      return kSuccess;
    case WriteOutcome::CannotCreate:
      std::cerr << "could not create " << path
                << ": check that its folder exists and is writable\n";
      return kFailure;
    case WriteOutcome::WriteFailed:
      std::cerr << "could not write the whole of " << path
                << ": is the disk full ? Any old file is left as it was.\n";
      return kFailure;
    case WriteOutcome::FolderNotWritable:
      std::cerr << "could not write " << path
                << ": its folder cannot be written to. Any old file is left as it was.\n";
      return kFailure;
    case WriteOutcome::TargetUnreadable:
      std::cerr << "could not read the details of the existing " << path
                << ", so it is left as it was\n";
      return kFailure;
    case WriteOutcome::NotDurable:
      std::cerr << "wrote " << path
                << ", but could not make sure that it is safely on the disk: it may be lost if "
                   "the power fails\n";
      return kFailure;
  }
  return kFailure;
}

}  // namespace

std::optional<int> ReceiveCommand(const Arguments& args) {
  const auto options = ParseOptions(args);
  if (!options) return std::nullopt;

  CRtMidiSystem system;
  std::string error;
  if (!OpenMidiSystem(system, options->api, error)) {
    std::cerr << error << '\n';
    return kFailure;
  }
  const auto inputs = system.InputNames();
  const auto outputs = system.OutputNames();
  const CPortChoice input = SelectPort(inputs, options->input, "input", "--in");
  const CPortChoice output = SelectPort(outputs, options->output, "output", "--out");
  for (const CPortChoice* choice : {&input, &output}) {
    if (!choice->index) {
      std::cerr << choice->error;
      if (choice->error.back() != '\n') std::cerr << '\n';
      return kFailure;
    }
  }
  if (!system.Connect(*input.index, *output.index, error)) {
    std::cerr << "could not open the MIDI ports: " << error << '\n';
    return kFailure;
  }

  const std::string request = std::string("asked for the ") + DumpKindName(options->kind) +
                              " on MIDI channel " + std::to_string(options->channel + 1) +
                              " through \"" + outputs[*output.index] + "\", listening on \"" +
                              inputs[*input.index] + "\"";
  CReceiveProgressReporter reporter(std::cerr, StderrIsTerminal(), request);
  CSystemClock clock;
  const CReceiveResult result =
      ReceiveDump(system, system, clock, options->kind, options->channel, reporter);
  reporter.Finish();
  if (result.outcome != ReceiveOutcome::Received) {
    std::cerr << FailureText(result, *options) << '\n';
    return kFailure;
  }
  if (Save(result.dump, options->dumpPath) != kSuccess) return kFailure;
  std::cerr << "saved the " << DumpKindName(options->kind) << " (" << result.dump.size()
            << " bytes) "
            << (options->dumpPath == kStandardOutput ? "to standard output"
                                                     : "as " + options->dumpPath)
            << '\n';

  if (!options->thenCommand) return kSuccess;
  return options->thenCommand({options->dumpPath, options->thenScript}).value_or(kUsage);
}
