// What the system hands quillmoth-cli, in the form the core takes paths.
#pragma once

#include "cli/commands.h"

// The arguments after the program's name: on Windows the wide-character command line as UTF-8
// (argv holds only the ANSI code page's approximation), elsewhere argv's bytes as they are.
Arguments SystemArguments(int argc, char** argv);

// Keeps stdout and stderr byte for byte as written: no CR added before LF on Windows.
void UseUntranslatedOutput();

// True when stderr is a terminal (or console), where a progress line may be redrawn.
bool StderrIsTerminal();
