// POSIX arguments are bytes already.
#include "cli/system_arguments.h"

#include <unistd.h>

#include <cstdio>

Arguments SystemArguments(int argc, char** argv) { return Arguments(argv + 1, argv + argc); }

void UseUntranslatedOutput() {}

bool StderrIsTerminal() { return isatty(fileno(stderr)) != 0; }
