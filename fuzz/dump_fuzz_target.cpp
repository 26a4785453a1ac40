// Fuzzes the dump reader from memory and checks every outcome against a model of the accepted
// dumps; files that do not start with one are searched, and what a search found is checked.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "patchbank/patch_bank.h"
#include "tests/support/dump_builder.h"

namespace {

constexpr std::size_t kHeaderSize = 5;
constexpr std::uint8_t kEnd = 0xF7;
constexpr std::size_t kAllDataBlockSize = 229;

// Takes bytes from memory, counting them and noting whether the reader asked past the end.
class CCountingSource final : public CByteSource {
 public:
  CCountingSource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool ReadByte(std::uint8_t& byte) override {
    if (taken_ == size_) {
      ranOut_ = true;
      return false;
    }
    byte = data_[taken_++];
    return true;
  }
  std::size_t Taken() const { return taken_; }
  bool RanOut() const { return ranOut_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t taken_ = 0;
  bool ranOut_ = false;
};

void Require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property violated: %s\n", property);
  std::abort();
}

// What the header announces: how many patches, and how long the whole dump is (0 if foreign).
struct Announcement {
  std::size_t patches = 0;
  std::size_t dumpSize = 0;
};

std::size_t PackedSize(std::size_t decoded) { return decoded + (decoded + 6) / 7; }

Announcement Announced(const std::uint8_t* data, std::size_t size) {
  std::uint8_t header[kHeaderSize] = {};  // missing bytes count as zero
  std::memcpy(header, data, std::min(size, kHeaderSize));
  if (header[0] != 0xF0 || header[1] != 0x42 || (header[2] >> 4) != 0x3 || header[3] != 0x58) {
    return {};
  }
  const std::uint8_t function = header[4];
  if (function != kFunctionCurrentProgram && function != kFunctionPrograms &&
      function != kFunctionAllData) {
    return {};
  }
  const std::size_t patches = function == kFunctionCurrentProgram ? 1 : CPatchBank::kPatchCount;
  const std::size_t block = function == kFunctionAllData ? kAllDataBlockSize : 0;
  return {patches, kHeaderSize + PackedSize(patches * CPatch::kSize) + block + 1};
}

// Decoded byte `n` of the stream: group n / 7 starts with its top bits, then seven data bytes.
std::uint8_t DecodedByte(const std::uint8_t* packed, std::size_t n) {
  const std::uint8_t* group = packed + n / 7 * 8;
  const std::size_t position = n % 7;
  const auto topBit = static_cast<std::uint8_t>(((group[0] >> position) & 1) << 7);
  return static_cast<std::uint8_t>(group[1 + position] ^ topBit);
}

bool IsCompleteDump(const std::uint8_t* data, std::size_t size, const Announcement& announced) {
  if (announced.dumpSize == 0 || size < announced.dumpSize) return false;
  const std::uint8_t* packed = data + kHeaderSize;
  const std::uint8_t* packedEnd = packed + PackedSize(announced.patches * CPatch::kSize);
  return std::find(packed, packedEnd, kEnd) == packedEnd && data[announced.dumpSize - 1] == kEnd;
}

bool SamePatches(const CPatchBank& a, const CPatchBank& b) {
  for (int i = 0; i < static_cast<int>(CPatchBank::kPatchCount); ++i) {
    if (a.GetPatch(i) != b.GetPatch(i)) return false;
  }
  return true;
}

bool SameBanks(const CPatchBank& a, const CPatchBank& b) {
  return std::strcmp(a.GetError(), b.GetError()) == 0 && SamePatches(a, b);
}

bool AllEmpty(const CPatchBank& bank) {
  const CPatch empty;
  for (int i = 0; i < static_cast<int>(CPatchBank::kPatchCount); ++i) {
    if (bank.GetPatch(i) != empty) return false;
  }
  return true;
}

// A bank that already holds a program dump, so a load that leaves the patches alone shows it.
// Its error text is empty in one and the corrupt reason in the other, so that a success which
// wrote or cleared the text shows too.
const CPatchBank& Before(bool withError) {
  static const std::array<CPatchBank, 2> banks = [] {
    std::array<CPatchBank, 2> loaded;
    const Bytes cut = {0xF0, 0x42, 0x30, 0x58, kFunctionPrograms};
    Require(!loaded[1].LoadSysEx(cut.data(), cut.size()), "a cut dump fails");
    const Bytes dump = BuildDump(kFunctionPrograms);
    for (CPatchBank& bank : loaded) {
      Require(bank.LoadSysEx(dump.data(), dump.size()), "the reference dump loads");
    }
    Require(std::strcmp(loaded[1].GetError(), kSysExCorrupt) == 0, "the reference error is set");
    return loaded;
  }();
  return banks[withError ? 1 : 0];
}

// Whether the reader searches a file that does not start with a dump: a MIDI file by its tag, a
// SysEx file by its first byte, an exclusive or a realtime byte.
bool TaggedAsMidiFile(const std::uint8_t* data, std::size_t size) {
  return size >= 4 && (std::memcmp(data, "MThd", 4) == 0 || std::memcmp(data, "RIFF", 4) == 0);
}

bool Searched(const std::uint8_t* data, std::size_t size) {
  return TaggedAsMidiFile(data, size) || (size > 0 && (data[0] == 0xF0 || data[0] >= 0xF8));
}

// A searched SysEx file that loaded holds, once its realtime bytes are dropped, the dump the bank
// holds: one that loads on its own into the same patches.
bool HoldsTheLoadedDump(const std::uint8_t* data, std::size_t size, const CPatchBank& bank) {
  Bytes plain;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] < 0xF8) plain.push_back(data[i]);
  }
  const CDumpOrigin& origin = bank.GetOrigin();
  for (std::size_t at = 0; at + origin.size <= plain.size(); ++at) {
    if (plain[at] != 0xF0 || plain[at + 4] != origin.function) continue;
    CPatchBank alone;
    if (alone.LoadSysEx(plain.data() + at, origin.size) && SamePatches(alone, bank)) return true;
  }
  return false;
}

void CheckSearch(const std::uint8_t* data, std::size_t size, const CPatchBank& before, bool loaded,
                 const CPatchBank& bank, std::size_t taken) {
  Require(taken <= CPatchBank::kSearchLimit, "a search reads no further than its limit");
  const std::string error = bank.GetError();
  if (loaded) {
    Require(error == before.GetError(), "a search's success leaves the error text");
    Require(TaggedAsMidiFile(data, size) || HoldsTheLoadedDump(data, size, bank),
            "the loaded dump is in the file");
    return;
  }
  Require(error == kSysExNotValid || error == kSysExCorrupt || error == kSysExTwoDumps,
          "a search fails with one of the reader's reasons");
  if (error == kSysExCorrupt) {
    Require(AllEmpty(bank), "a corrupt dump leaves every patch empty");
    return;
  }
  for (int i = 0; i < static_cast<int>(CPatchBank::kPatchCount); ++i) {
    Require(bank.GetPatch(i) == before.GetPatch(i), "a refused search leaves the patches");
  }
}

void CheckAgainstModel(const std::uint8_t* data, std::size_t size, const CPatchBank& before,
                       bool loaded, const CPatchBank& bank, std::size_t taken) {
  const Announcement announced = Announced(data, size);
  if (announced.dumpSize == 0 && Searched(data, size)) {
    CheckSearch(data, size, before, loaded, bank, taken);
    return;
  }
  if (announced.dumpSize == 0) {
    Require(!loaded, "a foreign header fails");
    Require(std::strcmp(bank.GetError(), kSysExNotValid) == 0, "a foreign header is not valid");
    for (int i = 0; i < static_cast<int>(CPatchBank::kPatchCount); ++i) {
      Require(bank.GetPatch(i) == before.GetPatch(i), "a foreign header leaves the patches");
    }
    Require(taken <= kHeaderSize, "a foreign header is read no further than the header");
    return;
  }
  Require(taken <= announced.dumpSize, "never reads past the announced dump's size");
  if (!IsCompleteDump(data, size, announced)) {
    Require(!loaded, "an incomplete dump fails");
    Require(std::strcmp(bank.GetError(), kSysExCorrupt) == 0, "an incomplete dump is corrupt");
    Require(AllEmpty(bank), "a corrupt dump leaves every patch empty");
    return;
  }
  Require(loaded, "a complete dump loads");
  Require(std::strcmp(bank.GetError(), before.GetError()) == 0, "success leaves the error text");
  Require(taken == announced.dumpSize, "a complete dump is read exactly to its closing 0xF7");
  const std::uint8_t* packed = data + kHeaderSize;
  for (std::size_t i = 0; i < CPatchBank::kPatchCount; ++i) {
    CPatch::Bytes expected = CPatch().GetBytes();
    if (i < announced.patches) {
      for (std::size_t b = 0; b < CPatch::kSize; ++b) {
        expected[b] = DecodedByte(packed, i * CPatch::kSize + b);
      }
    }
    Require(bank.GetPatch(static_cast<int>(i)).GetBytes() == expected,
            "the dump's patches are decoded from their groups, the others are empty");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const CPatchBank& before = Before(size % 2 == 1);
  CPatchBank bank = before;
  CCountingSource source(data, size);
  const bool loaded = bank.LoadSysEx(source);
  Require(std::memchr(bank.GetError(), '\0', CPatchBank::kErrorSize) != nullptr,
          "the error text is terminated");
  CheckAgainstModel(data, size, before, loaded, bank, source.Taken());

  // Whatever follows the bytes the reader took must not matter, unless it wanted more.
  if (source.RanOut()) return 0;
  std::vector<std::uint8_t> extended(data, data + source.Taken());
  extended.insert(extended.end(), {kEnd, 0xF0, 0x42, 0x30, 0x58, 0x4C, 0x00, 0x7F});
  CPatchBank withSuffix = before;
  CCountingSource suffixSource(extended.data(), extended.size());
  Require(withSuffix.LoadSysEx(suffixSource) == loaded && SameBanks(withSuffix, bank) &&
              suffixSource.Taken() == source.Taken(),
          "a suffix after the reader stopped is neither read nor changes the outcome");
  return 0;
}
