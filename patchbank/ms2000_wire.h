// The MS2000's program dumps on the wire: header, functions, record layout and the sizes that
// follow from them. The reader, the writers, midi/ and the tests' dump builder all take them here.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ms2000 {

// F0 42 3g 58 ff: exclusive start, Korg, format 3 on MIDI channel g (0-15), MS2000, function.
inline constexpr std::uint8_t kExclusiveStart = 0xF0;
inline constexpr std::uint8_t kExclusiveEnd = 0xF7;
inline constexpr std::uint8_t kKorgId = 0x42;
inline constexpr std::uint8_t kFormatId = 0x30;  // high nibble; the low one is the MIDI channel
inline constexpr std::uint8_t kModelId = 0x58;
inline constexpr std::size_t kHeaderSize = 5;
inline constexpr std::size_t kFunctionIndex = kHeaderSize - 1;

// The function byte of a message that holds at least a whole header.
template <typename Message>
constexpr std::uint8_t FunctionOf(const Message& message) {
  return static_cast<std::uint8_t>(message[kFunctionIndex]);
}

// Clock, start, stop, sensing and reset: single bytes from F8 up that may come between any two
// bytes of another message, even inside an exclusive.
inline constexpr std::uint8_t kFirstRealTime = 0xF8;
constexpr bool IsRealTime(std::uint8_t byte) { return byte >= kFirstRealTime; }

// The dumps' function codes, and the requests that ask for them.
inline constexpr std::uint8_t kCurrentProgramDump = 0x40;
inline constexpr std::uint8_t kProgramDump = 0x4C;
inline constexpr std::uint8_t kAllDataDump = 0x50;
inline constexpr std::uint8_t kCurrentProgramRequest = 0x10;
inline constexpr std::uint8_t kProgramRequest = 0x1C;
inline constexpr std::uint8_t kAllDataRequest = 0x0F;
// The answer to a request the synth cannot serve (data load error): F0 42 3g 58 24 F7.
inline constexpr std::uint8_t kRefusalFunction = 0x24;
inline constexpr std::size_t kRefusalSize = kHeaderSize + 1;

// One program record, decoded: a 12-byte name, then the parameters.
inline constexpr std::size_t kRecordSize = 254;
inline constexpr std::size_t kNameLength = 12;
// An all-data dump carries the global settings after the programs, already packed.
inline constexpr std::size_t kAllDataTrailerSize = 229;

// The programs: 8 banks A to H of 16, A01 to H16 on the front panel.
inline constexpr std::size_t kBankCount = 8;
inline constexpr std::size_t kPatchesPerBank = 16;
inline constexpr std::size_t kPatchCount = kBankCount * kPatchesPerBank;
inline constexpr char kFirstBankLetter = 'A';

// Seven-bit packing: each group of up to seven bytes is preceded by one byte of their top bits.
inline constexpr std::size_t kPackedGroupSize = 8;
constexpr std::size_t PackedSize(std::size_t decoded) {
  return decoded / 7 * kPackedGroupSize + (decoded % 7 == 0 ? 0 : decoded % 7 + 1);
}

// A whole dump, F0 to F7.
constexpr std::size_t DumpSize(std::size_t records, std::size_t trailer = 0) {
  return kHeaderSize + PackedSize(records * kRecordSize) + trailer + 1;
}
inline constexpr std::size_t kCurrentProgramDumpSize = DumpSize(1);
inline constexpr std::size_t kProgramDumpSize = DumpSize(kPatchCount);
inline constexpr std::size_t kAllDataDumpSize = DumpSize(kPatchCount, kAllDataTrailerSize);

// The dumps a request can ask for, in the order menus and help list them, the default first: the
// word the command line and the page take, the page's menu title, the name messages give it, the
// request and answer functions and the answer's whole length.
struct CDumpKindFacts {
  const char* word;
  const char* title;
  const char* name;
  std::uint8_t request;
  std::uint8_t answer;
  std::size_t answerSize;
};
inline constexpr CDumpKindFacts kDumpKinds[] = {
    {"programs", "Programs (all 128)", "program dump", kProgramRequest, kProgramDump,
     kProgramDumpSize},
    {"current", "Current program", "current program dump", kCurrentProgramRequest,
     kCurrentProgramDump, kCurrentProgramDumpSize},
    {"all", "All data (programs and global settings)", "all data dump", kAllDataRequest,
     kAllDataDump, kAllDataDumpSize},
};

// The kind of dump whose function is `function`; null for any other message.
constexpr const CDumpKindFacts* DumpKindAnswering(std::uint8_t function) {
  for (const CDumpKindFacts& kind : kDumpKinds) {
    if (kind.answer == function) return &kind;
  }
  return nullptr;
}

static_assert(kCurrentProgramDumpSize == 297 && kProgramDumpSize == 37163 &&
                  kAllDataDumpSize == 37392,
              "the sizes the MS2000 sends");

}  // namespace ms2000
