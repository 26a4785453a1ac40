// The commands of quillmoth-cli, run once the command line has been parsed; each returns the exit
// status.
#pragma once

#include <optional>
#include <string>
#include <vector>

using Arguments = std::vector<std::string>;

enum ExitStatus { kSuccess = 0, kFailure = 1, kUsage = 2 };

struct CCommandLine;

// A writing command of the table of formats, or names: the generate buttons' steps, with "-" as
// standard output; warnings go to stderr.
int RunGenerateCommand(const CCommandLine& line);

#ifdef QUILLMOTH_HAVE_MIDI
// ports and receive, handed over to quillmoth-cli-midi with the arguments after their name.
std::optional<int> RunPorts(const Arguments& args);
std::optional<int> RunReceive(const Arguments& args);
// The MIDI systems ports and receive may use, where quillmoth-cli itself knows them (Windows);
// empty where only its helper does.
std::vector<std::string> MidiSystemsKnownHere();
#endif
