// MS2000 dumps built in memory for the browser tests: the reader's 7-bit unpacking reversed, so
// a test shows which bytes it feeds the page.
export const kCurrentProgram = 0x40;
export const kPrograms = 0x4c;
export const kAllData = 0x50;

const kRecordSize = 254;
const kNameSize = 12;
const kAllDataTrailerSize = 229;

// A record named by `name` (a string of Latin-1 characters, padded with spaces to 12 bytes)
// whose parameters, derived from `seed`, include bytes with the top bit set.
export function record(name, seed = 0) {
  const bytes = new Uint8Array(kRecordSize).fill(0x20, 0, kNameSize);
  bytes.set(Buffer.from(name, 'latin1').subarray(0, kNameSize));
  for (let at = kNameSize; at < kRecordSize; ++at) bytes[at] = (seed * 31 + at * 7) & 0xff;
  return bytes;
}

// Groups of a byte of top bits (bit 0 for the first) and up to seven bytes.
export function pack(decoded) {
  const packed = [];
  for (let start = 0; start < decoded.length; start += 7) {
    const group = decoded.subarray(start, start + 7);
    let topBits = 0;
    group.forEach((byte, bit) => {
      topBits |= (byte >> 7) << bit;
    });
    packed.push(topBits, ...[...group].map((byte) => byte & 0x7f));
  }
  return packed;
}

// A whole dump: the header on `channel` (0-15), the packed records, the all-data block, F7.
export function buildDump(fn, records, channel = 0) {
  const decoded = new Uint8Array(records.length * kRecordSize);
  records.forEach((bytes, index) => decoded.set(bytes, index * kRecordSize));
  const trailer = fn === kAllData ? new Array(kAllDataTrailerSize).fill(0x11) : [];
  return Uint8Array.from(
      [0xf0, 0x42, 0x30 | channel, 0x58, fn, ...pack(decoded), ...trailer, 0xf7]);
}

// 128 records named "Patch 000" to "Patch 127", or `count` of them.
export function numberedRecords(count = 128) {
  return Array.from(
      {length: count}, (_, index) => record(`Patch ${String(index).padStart(3, '0')}`, index));
}

// A variable-length quantity: seven bits a byte, most significant first.
function quantity(value) {
  const bytes = [value & 0x7f];
  for (value >>= 7; value > 0; value >>= 7) bytes.unshift(0x80 | (value & 0x7f));
  return bytes;
}

function chunk(tag, data) {
  const size = data.length;
  return [...Buffer.from(tag, 'latin1'), size >>> 24, (size >> 16) & 0xff, (size >> 8) & 0xff,
          size & 0xff, ...data];
}

// A Standard MIDI File of format 1: a tempo track, then a track with the exclusive `message`
// (F0 to F7) as an F0 event and F7 continuation events of at most `part` bytes each.
export function midiFile(message, part = message.length) {
  const endOfTrack = [0x00, 0xff, 0x2f, 0x00];
  const tempo = chunk('MTrk', [0x00, 0xff, 0x51, 0x03, 0x07, 0xa1, 0x20, ...endOfTrack]);
  const events = [];
  for (let from = 1; from < message.length; from += part) {
    const packet = [...message.subarray(from, from + part)];
    events.push(0x00, from === 1 ? 0xf0 : 0xf7, ...quantity(packet.length), ...packet);
  }
  const dump = chunk('MTrk', [...events, ...endOfTrack]);
  return Uint8Array.from([...chunk('MThd', [0, 1, 0, 2, 0x01, 0xe0]), ...tempo, ...dump]);
}
