// REAPER's bank/program file (.reabank), as ReaControlMIDI and the MIDI editor load it.
#pragma once

#include <ostream>

#include "generate/format_writer.h"

// One bank, then one "PROGRAM LABEL NAME" line for each of the 128 programs.
void WriteReaBank(std::ostream& out, const CPatchBank& bank, const CRenderOptions& options);
