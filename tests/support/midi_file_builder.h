// Builds Standard MIDI Files and RIFF RMID wrappers in memory, so tests show their bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/dump_builder.h"

// A variable-length quantity: seven bits a byte, most significant first.
Bytes Quantity(std::size_t value);
// A track event: its delta time, then `bytes` as they stand in the track.
Bytes Event(const Bytes& bytes, std::size_t delta = 0);
// A meta event of `type`.
Bytes MetaEvent(std::uint8_t type, const Bytes& data);
// The exclusive `message` (F0 to F7): one F0 event, or with `part` an F0 event of `part` bytes and
// F7 continuation events of at most `part` bytes each.
std::vector<Bytes> ExclusiveEvents(const Bytes& message, std::size_t part = 0);
// An F7 escape event: `bytes` sent as they stand.
Bytes EscapeEvent(const Bytes& bytes);

// A chunk: its four-letter tag, the big-endian length, the data.
Bytes Chunk(const std::string& tag, const Bytes& data);
// An MTrk chunk of `events`, an End of Track added.
Bytes TrackChunk(const std::vector<Bytes>& events);
// MThd (format, track count, 480 ticks a quarter note), then the track chunks.
Bytes MidiFile(std::uint16_t format, const std::vector<Bytes>& tracks);
// "RIFF" form "RMID": an odd-sized chunk before "data", which holds `midiFile`.
Bytes RiffMidiFile(const Bytes& midiFile);

Bytes Concatenated(const std::vector<Bytes>& parts);
