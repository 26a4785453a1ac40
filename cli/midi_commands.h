// The MIDI commands, which live in quillmoth-cli-midi so that the MIDI libraries load only for
// them: quillmoth-cli hands ports and receive over to it with the same arguments. On Windows
// quillmoth-cli runs them itself.
#pragma once

#include "cli/command_line.h"
#include "cli/commands.h"

// The helper's file name, found beside quillmoth-cli.
inline constexpr char kMidiHelperName[] = "quillmoth-cli-midi";

class CRtMidiSystem;

int PortsCommand(CRtMidiSystem& system, const CCommandLine& line);
int ReceiveCommand(CRtMidiSystem& system, const CCommandLine& line);

// Runs ports or receive (line.command) on a MIDI system of its own, then closes that system; when
// the MIDI server does not answer the closing, the process ends with the command's status.
int RunMidiCommand(const CCommandLine& line);
