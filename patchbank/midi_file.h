// Standard MIDI Files (.mid, and the Korg editor's .prg files), bare or in a RIFF RMID wrapper.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "patchbank/exclusive_scan.h"

// False when `data` is no MIDI file. Otherwise walks every track's events and adds the MS2000
// dumps among their exclusives to `found`, each with its track; a dump split over an F0 event and
// F7 continuation events arrives joined. Chunk and event lengths are trusted only as far as the
// data reaches: a track that ends early or breaks off is read up to that point.
bool FindMidiFileDumps(const std::uint8_t* data, std::size_t size, std::vector<CExclusive>& found);
