// A MIDI Name Document (.midnam, MMA MIDINameDocument 1.0) for Ardour, Pro Tools and others.
#pragma once

#include <ostream>

#include "patchbank/patch_bank.h"

// Banks "Bank A" to "Bank H" of 16 patches, one channel name set for all 16 channels, and no
// MIDI commands: the MS2000 changes program by program change alone.
void WriteMidnam(std::ostream& out, const CPatchBank& bank);
