// Test MIDI files.
#include "tests/support/midi_file_builder.h"

#include <algorithm>

namespace {

void AppendBigEndian(Bytes& out, std::uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> 8 * i));
}

Bytes Packet(std::uint8_t status, const Bytes& message, std::size_t from, std::size_t to) {
  Bytes event = {status};
  const Bytes length = Quantity(to - from);
  event.insert(event.end(), length.begin(), length.end());
  event.insert(event.end(), message.begin() + static_cast<std::ptrdiff_t>(from),
               message.begin() + static_cast<std::ptrdiff_t>(to));
  return Event(event);
}

}  // namespace

Bytes Quantity(std::size_t value) {
  Bytes out = {static_cast<std::uint8_t>(value & 0x7F)};
  for (value >>= 7; value != 0; value >>= 7) {
    out.insert(out.begin(), static_cast<std::uint8_t>(0x80 | (value & 0x7F)));
  }
  return out;
}

Bytes Event(const Bytes& bytes, std::size_t delta) {
  Bytes event = Quantity(delta);
  event.insert(event.end(), bytes.begin(), bytes.end());
  return event;
}

Bytes MetaEvent(std::uint8_t type, const Bytes& data) {
  Bytes event = {0xFF, type};
  const Bytes length = Quantity(data.size());
  event.insert(event.end(), length.begin(), length.end());
  event.insert(event.end(), data.begin(), data.end());
  return Event(event);
}

std::vector<Bytes> ExclusiveEvents(const Bytes& message, std::size_t part) {
  // The F0 of the message is the event's status; the rest is its data.
  const std::size_t size = message.size();
  const std::size_t first = part == 0 ? size : std::min(size, 1 + part);
  std::vector<Bytes> events = {Packet(0xF0, message, 1, first)};
  for (std::size_t from = first; from < size; from += part) {
    events.push_back(Packet(0xF7, message, from, std::min(size, from + part)));
  }
  return events;
}

Bytes EscapeEvent(const Bytes& bytes) {
  Bytes message = {0xF7};
  message.insert(message.end(), bytes.begin(), bytes.end());
  return Packet(0xF7, message, 1, message.size());
}

Bytes Chunk(const std::string& tag, const Bytes& data) {
  Bytes chunk(tag.begin(), tag.end());
  AppendBigEndian(chunk, static_cast<std::uint32_t>(data.size()), 4);
  chunk.insert(chunk.end(), data.begin(), data.end());
  return chunk;
}

Bytes TrackChunk(const std::vector<Bytes>& events) {
  Bytes data = Concatenated(events);
  const Bytes end = MetaEvent(0x2F, {});
  data.insert(data.end(), end.begin(), end.end());
  return Chunk("MTrk", data);
}

Bytes MidiFile(std::uint16_t format, const std::vector<Bytes>& tracks) {
  Bytes header;
  AppendBigEndian(header, format, 2);
  AppendBigEndian(header, static_cast<std::uint32_t>(tracks.size()), 2);
  AppendBigEndian(header, 480, 2);
  Bytes file = Chunk("MThd", header);
  const Bytes body = Concatenated(tracks);
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

Bytes RiffMidiFile(const Bytes& midiFile) {
  // RIFF lengths are little-endian, and a chunk of odd length is padded by one byte.
  const auto riffChunk = [](const std::string& tag, const Bytes& data) {
    Bytes chunk(tag.begin(), tag.end());
    for (int i = 0; i < 4; ++i) chunk.push_back(static_cast<std::uint8_t>(data.size() >> 8 * i));
    chunk.insert(chunk.end(), data.begin(), data.end());
    if (data.size() % 2 == 1) chunk.push_back(0);
    return chunk;
  };
  const std::string form = "RMID";
  Bytes body(form.begin(), form.end());
  for (const Bytes& chunk : {riffChunk("DISP", {1, 0, 0, 0, 'x'}), riffChunk("data", midiFile)}) {
    body.insert(body.end(), chunk.begin(), chunk.end());
  }
  return riffChunk("RIFF", body);
}

Bytes Concatenated(const std::vector<Bytes>& parts) {
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}
