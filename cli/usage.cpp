// The usage lines and the overview help, made from the table of formats.
#include "cli/usage.h"

#include <cstdio>

namespace {

constexpr char kHelpText[] =
    "Reads a Korg MS2000 program dump (.syx: a current program, program or all-data dump)\n"
    "and writes the patch-name file a sequencer loads to show the 128 programs by name.\n"
    "The dump may also be in a MIDI file (.mid, the Korg editor's .prg, RMID) or among\n"
    "other messages of a SysEx file; --verbose (with any of these commands) says on stderr\n"
    "which message was read.\n"
    "Paths are used exactly as given; \"-\" as the output path writes to standard output.\n"
    "The paths the dialog remembers are not changed.\n"
    "\n"
    "reabank: for REAPER's ReaControlMIDI (bank/program file); the MS2000 needs no bank\n"
    "select, so turn it off where REAPER offers that. midnam: for Ardour (patchfiles folder),\n"
    "Qtractor (View > Instruments > Import), Pro Tools (MIDI Patch Names folder) and other\n"
    "hosts that read MIDI Name Documents; --model NAME (default: the synth's, MS2000 or\n"
    "microKORG) names the device, so that Ardour can load the files of two dumps side by side.\n"
    "names: LABEL NAME lines (text, the default), a JSON array or CSV with a header row.\n"
    "The text list also serves Logic users: paste it into the multi-instrument window.\n"
    "\n"
    "--synth ms2000|microkorg (with any of these commands): whose labels and names the file\n"
    "carries (default ms2000: A01 to H16 in banks of 16). The microKORG sends the same dumps;\n"
    "with --synth microkorg its programs are A.11 to A.88 and b.11 to b.88 as its display\n"
    "shows them, in groups of 8 as its bank switch and program knob select them.\n"
    "\n"
    "Exit status: 0 on success, 1 when the dump cannot be read or the file cannot be\n"
    "written (the reason is printed on stderr), 2 for a usage error.\n";

// Before and after receive's options, which its own definitions give.
constexpr char kMidiHelpText[] =
    "\n"
    "ports lists the MIDI inputs and outputs, numbered. receive sends the synth a dump\n"
    "request, records the answer, checks it and saves it as OUT.syx; nothing is written\n"
    "unless a complete dump of the requested kind arrived. Its OPTIONS:\n";
constexpr char kMidiHelpTextEnd[] =
    "Before the dump request receive asks the synth who it is (a Device Inquiry) and says\n"
    "which synth answered; older firmware does not answer, which changes nothing.\n"
    "The synth answers only on its global channel with its MIDI filter SystemEx set to\n"
    "ENA. receive gives up 5 s after the request without an answer (plus the dump's\n"
    "transfer time at MIDI speed, since the MIDI system hands over the dump only once it is\n"
    "complete) and 3 s after the last byte. Exit status 1 names the reason: no ports, a\n"
    "port not found, no complete answer, a refusal, a broken answer.\n";

struct CUsage {
  std::string command;
  std::string synopsis;  // the arguments
  std::string summary;
};

std::vector<CUsage> Usages(bool withMidi) {
  std::vector<CUsage> usages;
  for (const CFormat& format : Formats()) {
    if (format.target != FormatTarget::File) continue;
    const std::string options = format.takesModel ? " [--model NAME]" : "";
    usages.push_back({format.command, "SYSEX " + OutputName(format) + options,
                      std::string("write ") + format.writes});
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

}  // namespace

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

std::string OutputName(const CFormat& format) { return format.inDialog ? "SCRIPT" : "OUT"; }

std::string UsageText(bool withMidi, const std::string& command) {
  std::string text;
  const char* lead = "Usage:";
  for (const CUsage& usage : Usages(withMidi)) {
    if (!command.empty() && usage.command != command) continue;
    const std::string invocation =
        std::string(kProgramName) + " " + usage.command + " " + usage.synopsis;
    char line[160];
    std::snprintf(line, sizeof line, "%-6s %-50s %s\n", lead, invocation.c_str(),
                  usage.summary.c_str());
    text += line;
    lead = "";
  }
  if (command.empty()) text += "       quillmoth-cli --help | --version\n";
  return text;
}

std::string MidiSystemHelp(const std::vector<std::string>& midiSystems) {
  if (midiSystems.empty()) return "the MIDI system, e.g. alsa or jack";
  return "the MIDI system: " + SpokenList(midiSystems);
}

std::string OverviewHelp(bool withMidi, const std::string& receiveOptions) {
  std::string text = UsageText(withMidi, "") + "\n" + kHelpText;
  if (withMidi) {
    text += std::string(kMidiHelpText) + receiveOptions + kMidiHelpTextEnd;
  }
  return text;
}
