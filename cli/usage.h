// What quillmoth-cli says about its own use: the usage lines and the overview of --help, with
// the commands and values taken from the table of formats.
#pragma once

#include <string>
#include <vector>

#include "generate/formats.h"

inline constexpr char kProgramName[] = "quillmoth-cli";

// "a, b or c"
std::string SpokenList(const std::vector<std::string>& words);
// The words joined with `separator` between them.
std::string Joined(const std::vector<std::string>& words, const char* separator);
// The names of the formats with `target`, in the table's order.
std::vector<std::string> FormatNames(FormatTarget target);
// How the usage texts call a writing command's output: SCRIPT for the dialog's formats (the
// dialog calls its output a script file), OUT for the others.
std::string OutputName(const CFormat& format);

// "Usage: quillmoth-cli COMMAND ARGS  summary" for `command`, or for every command when it is
// empty (then with the --help and --version line).
std::string UsageText(bool withMidi, const std::string& command);
// What --api takes: the MIDI systems of this build ("the MIDI system: winmm"), or where the
// caller cannot know them (quillmoth-cli beside its MIDI helper, on Linux) the usual two.
std::string MidiSystemHelp(const std::vector<std::string>& midiSystems);
// The usage of every command, then what they do; `receiveOptions` are receive's option lines, as
// its own help shows them.
std::string OverviewHelp(bool withMidi, const std::string& receiveOptions);
