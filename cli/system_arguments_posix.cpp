// POSIX arguments are bytes already.
#include "cli/system_arguments.h"

Arguments SystemArguments(int argc, char** argv) { return Arguments(argv + 1, argv + argc); }

void UseUntranslatedOutput() {}
