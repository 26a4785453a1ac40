// receive: asks the synth for a dump over MIDI, checks it and saves it, then optionally writes
// the patch-name file from it.
#include <cstdio>
#include <iostream>
#include <string_view>

#include "cli/midi_commands.h"
#include "cli/midi_options.h"
#include "cli/midi_watchdog.h"
#include "cli/output.h"
#include "cli/receive_progress.h"
#include "cli/system_arguments.h"
#include "generate/generate_command.h"
#include "generate/messages.h"
#include "generate/safe_writer.h"
#include "midi/device_inquiry.h"
#include "midi/dump_receiver.h"
#include "midi/port_selection.h"

namespace {

struct CReceiveOptions {
  int channel = 0;  // 0-15 on the wire, shown as 1-16
  DumpKind kind = DumpKind::Programs;
  std::string dumpPath;
};

// The command line allowed only the kinds' words.
DumpKind KindOf(const std::string& text) {
  return DumpKindOfWord(text).value_or(DumpKind::Programs);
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

bool ConnectWithin(CRtMidiSystem& system, const std::string& api, unsigned input, unsigned output,
                   std::string& error) {
  const auto watchdog = WatchOpening(api);
  return system.Connect(input, output, error);
}

int Save(const MidiBytes& dump, const std::string& path) {
  const std::string_view content(reinterpret_cast<const char*>(dump.data()), dump.size());
  const WriteOutcome outcome =
      path == kStandardOutput
          ? (WriteStandardOutput(content) ? WriteOutcome::Written : WriteOutcome::WriteFailed)
          : WriteFileSafely(path, content);
  if (outcome == WriteOutcome::Written) return kSuccess;
  std::cerr << WriteOutcomeMessage(outcome, WrittenFile::Dump, path) << '\n';
  return kFailure;
}

}  // namespace

int ReceiveCommand(CRtMidiSystem& system, const CCommandLine& line) {
  const CReceiveOptions options{line.channel - 1, KindOf(line.kind), line.outPath};

  std::string error;
  if (!OpenMidiSystem(system, line.api, error)) {
    std::cerr << error << '\n';
    return kFailure;
  }
  const auto inputs = system.InputNames();
  const auto outputs = system.OutputNames();
  const CPortChoice input = SelectPort(inputs, line.input, "input", "--in");
  const CPortChoice output = SelectPort(outputs, line.output, "output", "--out");
  for (const CPortChoice* choice : {&input, &output}) {
    if (!choice->index) {
      std::cerr << choice->error;
      if (choice->error.back() != '\n') std::cerr << '\n';
      return kFailure;
    }
  }
  if (!ConnectWithin(system, line.api, *input.index, *output.index, error)) {
    std::cerr << "could not open the MIDI ports: " << error << '\n';
    return kFailure;
  }

  const std::string request = std::string("asked for the ") + DumpKindName(options.kind) +
                              " on MIDI channel " + std::to_string(options.channel + 1) +
                              " through \"" + outputs[*output.index] + "\", listening on \"" +
                              inputs[*input.index] + "\"";
  CSystemClock clock;
  // Older firmware does not answer: then nothing is said and nothing changes.
  const auto identity = AskIdentity(system, system, clock, options.channel);
  if (identity)
    std::cerr << "the synth identified itself as " << DescribeIdentity(*identity) << '\n';
  CReceiveProgressReporter reporter(std::cerr, StderrIsTerminal(), request);
  const CReceiveResult result =
      ReceiveDump(system, system, clock, options.kind, options.channel, reporter);
  reporter.Finish(result.outcome == ReceiveOutcome::Received);
  if (result.outcome != ReceiveOutcome::Received) {
    std::cerr << FailureText(result, options) << '\n';
    return kFailure;
  }
  if (Save(result.dump, options.dumpPath) != kSuccess) return kFailure;
  std::cerr << "saved the " << DumpKindName(options.kind) << " (" << result.dump.size()
            << " bytes) "
            << (options.dumpPath == kStandardOutput ? "to standard output"
                                                    : "as " + options.dumpPath)
            << '\n';

  if (line.thenFormat.empty()) return kSuccess;
  // As `quillmoth-cli FORMAT OUT.syx SCRIPT` would.
  CCommandLine then;
  then.command = line.thenFormat;
  then.sysexPath = options.dumpPath;
  then.outPath = line.thenPath;
  // --synth if given, else the synth that answered, else the MS2000.
  const auto answered = identity ? SynthModelOf(*identity) : std::nullopt;
  then.synth = line.synth.empty() && answered ? answered->GetOption() : line.synth;
  return RunGenerateCommand(then);
}
