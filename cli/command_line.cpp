// The command line on CLI11: subcommands from the table of formats, our own texts for the help
// overview and for naming a usage error.
#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <iostream>

#include "generate/formats.h"
#include "quillmoth_version.h"

namespace {

constexpr char kProgram[] = "quillmoth-cli";

constexpr char kHelpText[] =
    "Reads a Korg MS2000 program dump (.syx: a current program, program or all-data dump)\n"
    "and writes the patch-name file a sequencer loads to show the 128 programs by name.\n"
    "Paths are used exactly as given; \"-\" as the output path writes to standard output.\n"
    "The paths the dialog remembers are not changed.\n"
    "\n"
    "reabank: for REAPER's ReaControlMIDI (bank/program file); the MS2000 needs no bank\n"
    "select, so turn it off where REAPER offers that. midnam: for Ardour (patchfiles folder),\n"
    "Pro Tools (MIDI Patch Names folder) and other hosts that read MIDI Name Documents.\n"
    "names: LABEL NAME lines (text, the default), a JSON array or CSV with a header row.\n"
    "The text list also serves Logic users: paste it into the multi-instrument window.\n"
    "\n"
    "Exit status: 0 on success, 1 when the dump cannot be read or the file cannot be\n"
    "written (the reason is printed on stderr), 2 for a usage error.\n";

// Before and after the list of --then's formats.
constexpr char kMidiHelpText[] =
    "\n"
    "ports lists the MIDI inputs and outputs, numbered. receive sends the synth a dump\n"
    "request, records the answer, checks it and saves it as OUT.syx; nothing is written\n"
    "unless a complete dump of the requested kind arrived. Its OPTIONS:\n"
    "  --in PORT        where the synth's MIDI OUT arrives: a number from ports, or a part\n"
    "                   of the name (needed when there are several inputs)\n"
    "  --out PORT       towards the synth's MIDI IN, chosen the same way\n"
    "  --channel 1-16   the synth's global MIDI channel (default 1)\n"
    "  --kind KIND      programs (the 128 programs, default), current (the program being\n"
    "                   edited) or all (programs and global settings)\n"
    "  --then FORMAT SCRIPT  then write the patch-name file from OUT.syx, as the command\n"
    "                   FORMAT does: ";
constexpr char kMidiHelpTextEnd[] =
    "\n"
    "  --api NAME       the MIDI system, e.g. alsa or jack (default: the first with ports)\n"
    "The synth answers only on its global channel with its MIDI filter SystemEx set to\n"
    "ENA. receive gives up 5 s after the request without an answer (plus the dump's\n"
    "transfer time at MIDI speed, since the MIDI system hands over the dump only once it is\n"
    "complete) and 3 s after the last byte. Exit status 1 names the reason: no ports, a\n"
    "port not found, no complete answer, a refusal, a broken answer.\n";

const char* const kKinds[] = {"programs", "current", "all"};

struct CUsage {
  std::string command;
  std::string synopsis;  // the arguments
  std::string summary;
};

// "a, b or c"
std::string SpokenList(const std::vector<std::string>& words) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    text += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
  }
  return text;
}

std::vector<std::string> FormatNames(FormatTarget target) {
  std::vector<std::string> names;
  for (const CFormat& format : Formats()) {
    if (format.target == target) names.emplace_back(format.name);
  }
  return names;
}

std::string Joined(const std::vector<std::string>& words, const char* separator) {
  std::string text;
  for (const auto& word : words) text += (text.empty() ? "" : separator) + word;
  return text;
}

// The dialog calls its output a script file; the other formats' output is just OUT.
std::string OutputName(const CFormat& format) { return format.inDialog ? "SCRIPT" : "OUT"; }

std::vector<CUsage> Usages(bool withMidi) {
  std::vector<CUsage> usages;
  for (const CFormat& format : Formats()) {
    if (format.target != FormatTarget::File) continue;
    usages.push_back(
        {format.command, "SYSEX " + OutputName(format), std::string("write ") + format.writes});
  }
  usages.push_back({"names",
                    "SYSEX [--format " + Joined(FormatNames(FormatTarget::List), "|") + "]",
                    "list the 128 programs"});
  if (withMidi) {
    usages.push_back({"ports", "[--api NAME]", "list the MIDI inputs and outputs"});
    usages.push_back(
        {"receive", "[OPTIONS] OUT.syx", "ask the synth for a dump over MIDI and save it"});
  }
  return usages;
}

// The usage lines of `command`, or of every command when it is empty.
std::string UsageText(bool withMidi, const std::string& command) {
  std::string text;
  const char* lead = "Usage:";
  for (const CUsage& usage : Usages(withMidi)) {
    if (!command.empty() && usage.command != command) continue;
    const std::string invocation =
        std::string(kProgram) + " " + usage.command + " " + usage.synopsis;
    char line[160];
    std::snprintf(line, sizeof line, "%-6s %-50s %s\n", lead, invocation.c_str(),
                  usage.summary.c_str());
    text += line;
    lead = "";
  }
  if (command.empty()) text += "       quillmoth-cli --help | --version\n";
  return text;
}

std::string OverviewHelp(bool withMidi) {
  std::string text = UsageText(withMidi, "") + "\n" + kHelpText;
  if (withMidi) {
    text +=
        std::string(kMidiHelpText) + SpokenList(FormatNames(FormatTarget::File)) + kMidiHelpTextEnd;
  }
  return text;
}

// A value check whose text completes "--option ..." in the usage error.
CLI::Validator OneOf(const std::vector<std::string>& allowed) {
  return CLI::Validator(
      [allowed](const std::string& value) {
        return std::find(allowed.begin(), allowed.end(), value) != allowed.end()
                   ? std::string()
                   : "takes " + SpokenList(allowed);
      },
      "");
}

CLI::Validator ChannelNumber() {
  return CLI::Validator(
      [](const std::string& value) {
        const bool digits = !value.empty() && value.size() <= 2 &&
                            value.find_first_not_of("0123456789") == std::string::npos;
        const int channel = digits ? std::stoi(value) : 0;
        return channel >= 1 && channel <= 16 ? std::string() : std::string("takes 1 to 16");
      },
      "");
}

void CheckMidiSystem(const std::string& api, const std::vector<std::string>& known) {
  if (api.empty() || known.empty() || std::find(known.begin(), known.end(), api) != known.end()) {
    return;
  }
  throw CLI::ValidationError("unknown MIDI system \"" + api + "\": this build knows " +
                             Joined(known, ", "));
}

// What a usage error says before the usage lines; `command` is null when none was recognised.
std::string Problem(const CLI::Error& error, const Arguments& args, const CLI::App* command) {
  if (!command) {
    if (args.empty()) return "no command given";
    const std::string& word = args.front();
    return (word.rfind('-', 0) == 0 ? "unknown option \"" : "unknown command \"") + word + "\"";
  }
  std::string text = error.what();
  const std::string name = text.substr(0, text.find(": "));
  if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
    const auto rest = command->remaining();
    if (rest.empty()) return text;
    const std::string& word = rest.front();
    return (word.rfind('-', 0) == 0 ? "unknown option \"" : "unexpected argument \"") + word + "\"";
  }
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

// Help as the usage lines show it: an option's value by its name alone.
class CHelpFormatter final : public CLI::Formatter {
 public:
  std::string make_option_opts(const CLI::Option* option) const override {
    const std::string type = option->get_type_name();
    const bool named = option->nonpositional() && option->get_items_expected_max() > 0;
    return named && !type.empty() ? " " + type : "";
  }
};

// The text goes to standard output whole, or the status says it did not.
int Print(const std::string& text) {
  std::cout << text;
  std::cout.flush();
  return std::cout ? kSuccess : kFailure;
}

}  // namespace

std::string ThenFormatList() { return SpokenList(FormatNames(FormatTarget::File)); }

std::optional<int> ParseCommandLine(const Arguments& args, const CCommandLineSetup& setup,
                                    CCommandLine& line) {
  CLI::App app("Korg MS2000 patch names for sequencers", kProgram);
  app.set_help_flag("-h,--help", "print this help and exit");
  app.set_version_flag("--version", std::string(kProgram) + " " + kQuillmothVersion,
                       "print the version and exit");
  app.require_subcommand(1);
  const auto formatter = std::make_shared<CHelpFormatter>();
  formatter->column_width(26);
  app.formatter(formatter);

  std::vector<CLI::App*> commands;
  const auto addCommand = [&](const std::string& name, const std::string& summary) {
    CLI::App* command = app.add_subcommand(name, summary);
    command->callback([&line, name] { line.command = name; });
    commands.push_back(command);
    return command;
  };
  for (const CFormat& format : Formats()) {
    if (format.target != FormatTarget::File) continue;
    CLI::App* command = addCommand(format.command, std::string("write ") + format.writes);
    command->add_option("SYSEX", line.sysexPath, "the dump to read")->required();
    command
        ->add_option(OutputName(format), line.outPath, "the file to write, - for standard output")
        ->required();
  }
  CLI::App* names = addCommand("names", "list the 128 programs on standard output");
  names->add_option("SYSEX", line.sysexPath, "the dump to read")->required();
  const auto lists = FormatNames(FormatTarget::List);
  names->add_option("--format", line.listFormat, "the list's form: " + SpokenList(lists))
      ->type_name(Joined(lists, "|"))
      ->check(OneOf(lists));

  // receive's values that are checked or split before they reach `line`.
  std::string channel;
  std::vector<std::string> then;
  if (setup.withMidi) {
    CLI::App* ports = addCommand("ports", "list the MIDI inputs and outputs");
    ports->add_option("--api", line.api, "the MIDI system, e.g. alsa or jack")->type_name("NAME");
    ports->callback([&line, &setup] {
      CheckMidiSystem(line.api, setup.midiSystems);
      line.command = "ports";
    });

    CLI::App* receive = addCommand("receive", "ask the synth for a dump over MIDI and save it");
    receive->add_option("OUT.syx", line.outPath, "where the dump is saved, - for standard output")
        ->required();
    receive
        ->add_option("--in", line.input,
                     "where the synth's MIDI OUT arrives: a number from "
                     "ports, or a part of the name")
        ->type_name("PORT");
    receive->add_option("--out", line.output, "towards the synth's MIDI IN, chosen the same way")
        ->type_name("PORT");
    receive->add_option("--channel", channel, "the synth's global MIDI channel (default 1)")
        ->type_name("1-16")
        ->check(ChannelNumber());
    const std::vector<std::string> kinds(std::begin(kKinds), std::end(kKinds));
    receive
        ->add_option("--kind", line.kind,
                     "programs (the 128 programs, default), current (the program being edited) "
                     "or all (programs and global settings)")
        ->type_name(Joined(kinds, "|"))
        ->check(OneOf(kinds));
    CLI::Validator thenFormat = OneOf(FormatNames(FormatTarget::File));
    thenFormat.application_index(0);
    receive
        ->add_option("--then", then,
                     "then write the patch-name file from OUT.syx, as the command FORMAT does: " +
                         ThenFormatList())
        ->type_name("FORMAT SCRIPT")
        ->expected(2)
        ->check(thenFormat);
    receive->add_option("--api", line.api, "the MIDI system, e.g. alsa or jack")->type_name("NAME");
    receive->callback([&line, &setup, &channel, &then] {
      CheckMidiSystem(line.api, setup.midiSystems);
      if (!channel.empty()) line.channel = std::stoi(channel);
      if (then.size() == 2) {
        if (line.outPath == "-") {
          throw CLI::ValidationError("--then reads OUT.syx, so it cannot be -");
        }
        line.thenFormat = then[0];
        line.thenPath = then[1];
      }
      line.command = "receive";
    });
  }

  try {
    app.parse(Arguments(args.rbegin(), args.rend()));
  } catch (const CLI::CallForHelp&) {
    const auto chosen = app.get_subcommands();
    return Print(chosen.empty() ? OverviewHelp(setup.withMidi) : app.help());
  } catch (const CLI::CallForVersion&) {
    return Print(std::string(kProgram) + " " + kQuillmothVersion + "\n");
  } catch (const CLI::ParseError& error) {
    const auto chosen = app.get_subcommands();
    const std::string command = chosen.empty() ? "" : chosen.front()->get_name();
    std::cerr << kProgram << (command.empty() ? "" : " " + command) << ": "
              << Problem(error, args, chosen.empty() ? nullptr : chosen.front()) << '\n'
              << UsageText(setup.withMidi, command) << "See " << kProgram
              << (command.empty() ? "" : " " + command) << " --help.\n";
    return kUsage;
  }
  return std::nullopt;
}
