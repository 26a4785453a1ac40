// The chunks of a MIDI file and the events of its tracks, as far as the exclusives need them.
#include "patchbank/midi_file.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::uint8_t kMetaEvent = 0xFF;
constexpr std::uint8_t kSysExEvent = 0xF0;
constexpr std::uint8_t kEscapeEvent = 0xF7;  // a continuation packet, or bytes sent as they stand
constexpr std::uint8_t kEndOfTrack = 0x2F;

// The bytes still to read, never past the end.
class CReader {
 public:
  CReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::size_t Left() const { return size_ - position_; }
  const std::uint8_t* Here() const { return data_ + position_; }
  bool Byte(std::uint8_t& out) {
    if (Left() == 0) return false;
    out = data_[position_++];
    return true;
  }
  std::uint8_t Peek() const { return data_[position_]; }
  // Skips `count` bytes, or to the end when fewer are left.
  void Skip(std::size_t count) { position_ += std::min(count, Left()); }
  bool StartsWith(const char* tag) const { return Left() >= 4 && std::memcmp(Here(), tag, 4) == 0; }
  // A variable-length quantity: seven bits a byte, the top bit set on all but the last, at most
  // four bytes.
  bool Quantity(std::size_t& out) {
    out = 0;
    for (int i = 0; i < 4; ++i) {
      std::uint8_t byte = 0;
      if (!Byte(byte)) return false;
      out = out << 7 | (byte & 0x7F);
      if (!(byte & 0x80)) return true;
    }
    return false;
  }
  std::uint32_t BigEndian32() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4 && Left() > 0; ++i) value = value << 8 | data_[position_++];
    return value;
  }
  std::uint32_t LittleEndian32() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4 && Left() > 0; ++i) value |= std::uint32_t{data_[position_++]} << 8 * i;
    return value;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

std::size_t ChannelDataLength(std::uint8_t status) {
  const std::uint8_t kind = status & 0xF0;
  return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

// Feeds the track's exclusives to the scanner as they would travel on the wire. Running status
// carries over meta and exclusive events too, which some writers rely on.
void WalkTrack(CReader track, CExclusiveScanner& scanner) {
  std::uint8_t running = 0;
  std::size_t delta = 0;
  while (track.Left() > 0 && track.Quantity(delta) && track.Left() > 0) {
    std::uint8_t status = track.Peek();
    if (status & 0x80) {
      track.Skip(1);
    } else if (running == 0) {
      return;  // a data byte with no status to repeat
    } else {
      status = running;
    }
    std::size_t length = 0;
    if (status < 0xF0) {
      running = status;
      track.Skip(ChannelDataLength(status));
    } else if (status == kMetaEvent) {
      std::uint8_t type = 0;
      if (!track.Byte(type) || !track.Quantity(length) || type == kEndOfTrack) return;
      track.Skip(length);
    } else if (status == kSysExEvent || status == kEscapeEvent) {
      if (!track.Quantity(length)) return;
      length = std::min(length, track.Left());
      if (status == kSysExEvent) scanner.Feed(&status, 1);
      scanner.Feed(track.Here(), length);
      track.Skip(length);
    } else {
      return;  // system common and realtime messages are no events of a MIDI file
    }
  }
}

bool FindStandardMidiFileDumps(CReader file, std::vector<CExclusive>& found) {
  if (!file.StartsWith("MThd")) return false;
  std::size_t track = 0;
  while (file.Left() >= kChunkHeaderSize) {
    const bool isTrack = file.StartsWith("MTrk");
    file.Skip(4);
    const std::size_t length = std::min<std::size_t>(file.BigEndian32(), file.Left());
    if (isTrack) {
      CExclusiveScanner scanner(++track, found);
      WalkTrack(CReader(file.Here(), length), scanner);
      scanner.Finish();
    }
    file.Skip(length);
  }
  return true;
}

}  // namespace

bool FindMidiFileDumps(const std::uint8_t* data, std::size_t size, std::vector<CExclusive>& found) {
  CReader file(data, size);
  if (!file.StartsWith("RIFF")) return FindStandardMidiFileDumps(file, found);
  // RIFF: "RIFF", a length, the form "RMID", then chunks of a tag, a length and data padded to an
  // even length; the MIDI file is the data chunk.
  file.Skip(8);
  if (!file.StartsWith("RMID")) return false;
  file.Skip(4);
  while (file.Left() >= kChunkHeaderSize) {
    const bool isData = file.StartsWith("data");
    file.Skip(4);
    const std::size_t length = std::min<std::size_t>(file.LittleEndian32(), file.Left());
    if (isData) return FindStandardMidiFileDumps(CReader(file.Here(), length), found);
    file.Skip(length + length % 2);
  }
  return true;
}
