// How far a receive has come, as every front end shows it.
#pragma once

#include <string>

#include "midi/dump_receiver.h"

// "18500 of 37163 bytes, about 6 s left", or for a held answer "waiting for 37163 bytes, about
// 6 s left at MIDI speed".
std::string ProgressText(const CReceiveProgress& progress);
// How many of `parts` are done, 0 to `parts`: the answer's bytes, or for a held answer its time
// on the cable so far.
std::size_t ProgressParts(const CReceiveProgress& progress, std::size_t parts);
