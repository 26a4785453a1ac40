// The command line on CLI11: subcommands from the table of formats, our own texts for the help
// overview and for naming a usage error.
#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>

#include "cli/help_formatter.h"
#include "cli/option_checks.h"
#include "cli/usage.h"
#include "generate/formats.h"
#include "patchbank/ms2000_wire.h"
#include "patchbank/synth_model.h"
#include "quillmoth_version.h"

namespace {

constexpr const char* kProgram = kProgramName;
constexpr char kSynthWhat[] = "the synth whose labels, names and groups the file carries";
constexpr char kApiDefault[] = " (default: the first with ports)";
constexpr char kVerboseWhat[] = "say on stderr which message of the file was read";

std::vector<std::string> SynthOptions() {
  std::vector<std::string> options;
  for (const Synth synth : kSynths) options.emplace_back(CSynthModel(synth).GetOption());
  return options;
}

// "--synth ms2000|microkorg", described as `what`: the choices (`byDefault`).
void AddSynthOption(CLI::App& command, CCommandLine& line, const char* what,
                    const char* byDefault = "default ms2000") {
  const auto synths = SynthOptions();
  command
      .add_option("--synth", line.synth,
                  std::string(what) + ": " + SpokenList(synths) + " (" + byDefault + ")")
      ->type_name(Joined(synths, "|"))
      ->transform(OneOf(synths));
}

// What a usage error says before the usage lines; `command` is null when none was recognised.
std::string Problem(const CLI::Error& error, const CLI::App& app, const CLI::App* command) {
  const bool extra = dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr;
  if (!command) {
    const auto rest = app.remaining();
    if (!extra || rest.empty()) return "no command given";
    const std::string& word = rest.front();
    return (word.rfind('-', 0) == 0 ? "unknown option \"" : "unknown command \"") + word + "\"";
  }
  // An unknown option is named first: it also leaves a required argument missing.
  const auto rest = command->remaining();
  for (const std::string& word : rest) {
    if (word.size() < 2 || word[0] != '-') continue;
    // Our options are all long ones: a word like -bank.syx is more likely a path.
    return "unknown option \"" + word + "\"" +
           (word[1] == '-' ? "" : " (a path that starts with - goes after --)");
  }
  std::string text = error.what();
  if (extra && !rest.empty()) return "unexpected argument \"" + rest.front() + "\"";
  const std::string name = text.substr(0, text.find(": "));
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) {
    if (const CLI::Option* option = command->get_option_no_throw(name)) {
      return name + " needs " + option->get_type_name();
    }
  }
  // CLI11 names a refused value "--kind: takes ..."; read as one phrase.
  if (text.rfind("--", 0) == 0 && name.find(' ') == std::string::npos && name != text) {
    text.erase(name.size(), 1);
  }
  return text;
}

// The text goes to standard output whole, or the status says it did not.
int Print(const std::string& text) {
  std::cout << text;
  std::cout.flush();
  return std::cout ? kSuccess : kFailure;
}

// The values of receive that are checked or split before they reach the command line.
struct CReceiveValues {
  std::string channel;
  std::vector<std::string> then;
};

void DefineWritingCommand(CLI::App& command, const CFormat& format, CCommandLine& line) {
  command.add_option("SYSEX", line.sysexPath, "the dump to read")->required();
  command.add_option(OutputName(format), line.outPath, "the file to write, - for standard output")
      ->required();
  AddSynthOption(command, line, kSynthWhat);
  command.add_flag("--verbose", line.verbose, kVerboseWhat);
  if (format.takesModel) {
    command
        .add_option("--model", line.midnamModel,
                    "the model the document names (default: the synth's, MS2000 or microKORG)")
        ->type_name("NAME")
        ->check(MidnamModel());
  }
}

void DefineNames(CLI::App& names, CCommandLine& line) {
  names.add_option("SYSEX", line.sysexPath, "the dump to read")->required();
  const auto lists = FormatNames(FormatTarget::List);
  names.add_option("--format", line.listFormat, "the list's form: " + SpokenList(lists))
      ->type_name(Joined(lists, "|"))
      ->transform(OneOf(lists));
  AddSynthOption(names, line, kSynthWhat);
  names.add_flag("--verbose", line.verbose, kVerboseWhat);
}

void DefinePorts(CLI::App& ports, const CCommandLineSetup& setup, CCommandLine& line) {
  ports.add_option("--api", line.api, MidiSystemHelp(setup.midiSystems) + kApiDefault)
      ->type_name("NAME");
  ports.callback([&line, &setup] {
    CheckMidiSystem(line.api, setup.midiSystems);
    line.command = "ports";
  });
}

void DefineReceive(CLI::App& receive, const CCommandLineSetup& setup, CCommandLine& line,
                   CReceiveValues& values) {
  receive.add_option("OUT.syx", line.outPath, "where the dump is saved, - for standard output")
      ->required();
  receive
      .add_option("--in", line.input,
                  "where the synth's MIDI OUT arrives: a number or a part of a name from ports "
                  "(needed when there are several inputs)")
      ->type_name("PORT");
  receive.add_option("--out", line.output, "towards the synth's MIDI IN, chosen the same way")
      ->type_name("PORT");
  receive.add_option("--channel", values.channel, "the synth's global MIDI channel (default 1)")
      ->type_name("1-16")
      ->check(ChannelNumber());
  std::vector<std::string> kinds;
  for (const auto& kind : ms2000::kDumpKinds) kinds.emplace_back(kind.word);
  receive
      .add_option("--kind", line.kind,
                  "the 128 programs (default), the current one being edited, or all with the "
                  "global settings")
      ->type_name(Joined(kinds, "|"))
      ->transform(OneOf(kinds));
  const auto formats = FormatNames(FormatTarget::File);
  CLI::Validator thenFormat = OneOf(formats);
  thenFormat.application_index(0);
  receive
      .add_option("--then", values.then,
                  "then write SCRIPT from OUT.syx as FORMAT does: " + SpokenList(formats))
      ->type_name("FORMAT SCRIPT")
      ->expected(2)
      ->transform(thenFormat);
  AddSynthOption(receive, line, "the synth whose labels --then writes",
                 "default: the one that answers the Device Inquiry, else ms2000");
  receive.add_option("--api", line.api, MidiSystemHelp(setup.midiSystems) + kApiDefault)
      ->type_name("NAME");
  receive.callback([&line, &setup, &values] {
    CheckMidiSystem(line.api, setup.midiSystems);
    if (!values.channel.empty()) line.channel = std::stoi(values.channel);
    if (values.then.size() == 2) {
      if (line.outPath == "-")
        throw CLI::ValidationError("--then reads OUT.syx, so it cannot be -");
      line.thenFormat = values.then[0];
      line.thenPath = values.then[1];
    }
    line.command = "receive";
  });
}

// receive's options as its help lists them, for the overview: made from the same definitions.
std::string ReceiveOptionLines(const CCommandLineSetup& setup) {
  if (!setup.withMidi) return {};
  CLI::App receive;
  receive.set_help_flag();
  CCommandLine line;
  CReceiveValues values;
  DefineReceive(receive, setup, line, values);
  const CHelpFormatter formatter;
  std::string lines;
  for (const CLI::Option* option : receive.get_options()) {
    if (option->nonpositional()) lines += formatter.make_option(option, false);
  }
  return lines;
}

}  // namespace

std::optional<int> ParseCommandLine(const Arguments& args, const CCommandLineSetup& setup,
                                    CCommandLine& line) {
  CLI::App app("Korg MS2000 patch names for sequencers", kProgram);
  app.set_help_flag("-h,--help", "print this help and exit");
  // A flag, not CLI11's version flag: that one answers by throwing, and a program's first
  // exception costs more than the rest of a --version run.
  bool version = false;
  app.add_flag("--version", version, "print the version and exit");
  app.require_subcommand(0, 1);
  app.formatter(std::make_shared<CHelpFormatter>());

  // Only the command the first word names is defined: building every command's parser would be
  // most of a run's start-up. Any other first word is left over, and named as not a command.
  const auto addCommand = [&](const std::string& name, const std::string& summary) {
    if (args.empty() || args.front() != name) return static_cast<CLI::App*>(nullptr);
    CLI::App* command = app.add_subcommand(name, summary);
    command->callback([&line, name] { line.command = name; });
    return command;
  };
  for (const CFormat& format : Formats()) {
    if (format.target != FormatTarget::File) continue;
    if (CLI::App* command = addCommand(format.command, std::string("write ") + format.writes)) {
      DefineWritingCommand(*command, format, line);
    }
  }
  if (CLI::App* names = addCommand("names", "list the 128 programs on standard output")) {
    DefineNames(*names, line);
  }
  CReceiveValues receiveValues;
  if (setup.withMidi) {
    if (CLI::App* ports = addCommand("ports", "list the MIDI inputs and outputs")) {
      DefinePorts(*ports, setup, line);
    }
    if (CLI::App* receive =
            addCommand("receive", "ask the synth for a dump over MIDI and save it")) {
      DefineReceive(*receive, setup, line, receiveValues);
    }
  }

  try {
    app.parse(Arguments(args.rbegin(), args.rend()));
    if (version) return Print(std::string(kProgram) + " " + kQuillmothVersion + "\n");
    if (line.command.empty()) throw CLI::RequiredError("a command");
  } catch (const CLI::CallForHelp&) {
    const auto chosen = app.get_subcommands();
    return Print(chosen.empty() ? OverviewHelp(setup.withMidi, ReceiveOptionLines(setup))
                                : app.help());
  } catch (const CLI::ParseError& error) {
    const auto chosen = app.get_subcommands();
    const std::string command = chosen.empty() ? "" : chosen.front()->get_name();
    std::cerr << kProgram << (command.empty() ? "" : " " + command) << ": "
              << Problem(error, app, chosen.empty() ? nullptr : chosen.front()) << '\n'
              << UsageText(setup.withMidi, command) << "See " << kProgram
              << (command.empty() ? "" : " " + command) << " --help.\n";
    return kUsage;
  }
  return std::nullopt;
}
