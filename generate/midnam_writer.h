// A MIDI Name Document (.midnam, MMA MIDINameDocument 1.0) for Ardour, Pro Tools and others.
#pragma once

#include <ostream>

#include "patchbank/patch_bank.h"
#include "patchbank/synth_model.h"

// A bank for each of the synth's groups ("Bank A" to "Bank H" of 16 patches on the MS2000), one
// channel name set for all 16 channels, and no MIDI commands: the synth changes program by
// program change alone.
void WriteMidnam(std::ostream& out, const CPatchBank& bank, const CSynthModel& synth);
