// The MIDI commands, which live in quillmoth-cli-midi so that the MIDI libraries load only for
// them: quillmoth-cli hands ports and receive over to it with the same arguments. On Windows
// quillmoth-cli runs them itself.
#pragma once

#include "cli/command_line.h"
#include "cli/commands.h"

// The helper's file name, found beside quillmoth-cli.
inline constexpr char kMidiHelperName[] = "quillmoth-cli-midi";

int PortsCommand(const CCommandLine& line);
int ReceiveCommand(const CCommandLine& line);
