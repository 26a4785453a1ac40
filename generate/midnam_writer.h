// A MIDI Name Document (.midnam, MMA MIDINameDocument 1.0) for Ardour, Qtractor, Pro Tools and
// others.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "generate/format_writer.h"

// A Model a host can show and tell apart: UTF-8 text, not empty, without control characters
// and without spaces at either end (hosts trim them, so two names could become one).
bool IsMidnamModel(std::string_view model);

// One bank of all 128 patches, each selected by its program change alone, for all 16 channels:
// hosts file a patch under its bank's bank select, which the synth neither needs nor wants (its
// knobs may send CC 0/32), so no bank has one. The document names the device "Korg" and the
// options' midnamModel, or the synth's own model ("MS2000", "microKORG") when that is empty;
// Ardour keeps only the first document of each Model, so files from two dumps load side by side
// only under two names. A midnamModel given must pass IsMidnamModel.
void WriteMidnam(std::ostream& out, const CPatchBank& bank, const CRenderOptions& options);
