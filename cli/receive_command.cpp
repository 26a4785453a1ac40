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
#include "midi/open_midi_system.h"
#include "midi/port_selection.h"
#include "midi/receive_failure.h"
#include "midi/receive_session.h"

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
  if (!OpenWatchedMidiSystem(system, line.api, error)) {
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
  CReceiveProgressReporter reporter(std::cerr, StderrIsTerminal(), request);
  CReceiveSession session(
      {options.kind, options.channel, true, system.HoldsExclusiveUntilComplete(), {}}, clock.Now());
  RunReceiveSession(session, system, system, clock, reporter);
  const CReceiveResult& result = session.Result();
  reporter.Finish(result.outcome == ReceiveOutcome::Received);
  if (result.outcome != ReceiveOutcome::Received) {
    std::cerr << ReceiveFailureText(result, options.kind, options.channel, kCommandLineWording)
              << '\n';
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
  const auto& identity = session.Identity();
  const auto answered = identity ? SynthModelOf(*identity) : std::nullopt;
  then.synth = line.synth.empty() && answered ? answered->GetOption() : line.synth;
  return RunGenerateCommand(then);
}
