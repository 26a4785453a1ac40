// Decoding of MS2000 program dumps (functions 0x40, 0x4C and 0x50).
#include "patch_bank.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>
#include <utility>

#include "patchbank/exclusive_scan.h"
#include "patchbank/midi_file.h"
#include "patchbank/native_path.h"

using namespace ms2000;

namespace {

// How many patches the dump announces; 0 for anything that is not an MS2000 program dump.
std::size_t ExpectedPatchCount(const std::array<std::uint8_t, kHeaderSize>& header) {
  if (header[0] != kExclusiveStart || header[1] != kKorgId || (header[2] & 0xF0) != kFormatId ||
      header[3] != kModelId) {
    return 0;
  }
  switch (FunctionOf(header)) {
    case kCurrentProgramDump:
      return 1;
    case kProgramDump:
    case kAllDataDump:
      return CPatchBank::kPatchCount;
    default:
      return 0;
  }
}

// How strongly a dump found in a search is preferred: the 128 programs before one, and a
// message cut short or overlong not at all (the scanner ends a message at its first 0xF7).
int Preference(const std::vector<std::uint8_t>& dump) {
  const std::uint8_t function = FunctionOf(dump);
  if (dump.size() != DumpKindAnswering(function)->answerSize || dump.back() != kExclusiveEnd) {
    return 0;
  }
  return function == kCurrentProgramDump ? 1 : 2;
}

}  // namespace

void CPatchBank::Reset() { patches_.fill(CPatch()); }

const CPatch& CPatchBank::GetPatch(int index) const {
  const auto slot = static_cast<unsigned>(index);
  return patches_[slot < kPatchCount ? slot : 0];
}

bool CPatchBank::Fail(const char* reason) {
  std::strncpy(error_.data(), reason, error_.size() - 1);
  return false;
}

bool CPatchBank::LoadSysEx(const std::string& path) {
  // A folder opens for reading on POSIX systems; to the user it is no dump file either.
  const std::filesystem::path nativePath = NativePath(path);
  std::error_code error;
  if (std::filesystem::is_directory(nativePath, error)) return Fail(kSysExNotFound);
  std::ifstream file(nativePath, std::ios::in | std::ios::binary);
  if (!file.is_open()) return Fail(kSysExNotFound);
  CStreamSource source(*file.rdbuf());
  return Decode(source);
}

bool CPatchBank::LoadSysEx(const std::uint8_t* data, std::size_t size) {
  CMemorySource source(data, size);
  return Decode(source);
}

bool CPatchBank::LoadSysEx(CByteSource& source) { return Decode(source); }

// A template so that each concrete source's byte reads are inlined: the loop runs once per byte.
template <typename Source>
bool CPatchBank::Decode(Source& source) {
  Header header{};  // bytes missing from a short file count as zero
  std::size_t headerBytes = 0;
  for (auto& byte : header) {
    if (!source.ReadByte(byte)) break;
    ++headerBytes;
  }
  const std::size_t expected = ExpectedPatchCount(header);
  if (expected == 0) return Search(header, headerBytes, source);
  return DecodeData(header, expected, source);
}

template <typename Source>
bool CPatchBank::DecodeData(const Header& header, std::size_t expected, Source& source) {
  Reset();
  bool failed = false;
  // False at the end of the data: a 0xF7, or no byte left (which the final check reports).
  const auto readPacked = [&source, &failed](std::uint8_t& byte) {
    failed = !source.ReadByte(byte);
    return !failed && byte != kExclusiveEnd;
  };
  CPatch::Bytes work{};
  std::size_t filled = 0;
  std::size_t completed = 0;
  bool inData = true;
  // One group per pass: the top bits, then the seven bytes they belong to. Groups run on across
  // patch boundaries.
  while (inData && completed < expected) {
    std::uint8_t topBits = 0;
    inData = readPacked(topBits);
    for (std::size_t bit = 0; inData && bit < kPackedGroupSize - 1 && completed < expected; ++bit) {
      std::uint8_t byte = 0;
      inData = readPacked(byte);
      if (!inData) break;
      // Adding 128 modulo 256 is flipping the top bit.
      work[filled++] = static_cast<std::uint8_t>(byte ^ (((topBits >> bit) & 1) << 7));
      if (filled == work.size()) {
        patches_[completed++] = CPatch(work);
        filled = 0;
      }
    }
  }

  if (FunctionOf(header) == kAllDataDump) {
    for (std::size_t i = 0; i < kAllDataTrailerSize && !failed; ++i) {
      std::uint8_t ignored = 0;
      failed = !source.ReadByte(ignored);
    }
  }

  std::uint8_t last = 0;
  if (!failed && source.ReadByte(last) && last == kExclusiveEnd && completed == expected) {
    const std::uint8_t function = FunctionOf(header);
    origin_ = {function, DumpKindAnswering(function)->answerSize, 0, 0};
    return true;
  }
  Reset();
  return Fail(kSysExCorrupt);
}

// The file did not start with a dump. A MIDI file is read whole (up to the limit) and its tracks
// walked; a SysEx file, starting with an exclusive or a realtime byte, is read message by message
// as long as it stays one. Anything else is refused at once.
template <typename Source>
bool CPatchBank::Search(const Header& header, std::size_t headerBytes, Source& source) {
  std::vector<CExclusive> found;
  std::uint8_t byte = 0;
  const auto tagged = [&](const char* tag) {
    return headerBytes >= 4 && std::memcmp(header.data(), tag, 4) == 0;
  };
  if (tagged("MThd") || tagged("RIFF")) {
    std::vector<std::uint8_t> file(header.begin(), header.begin() + headerBytes);
    while (file.size() < kSearchLimit && source.ReadByte(byte)) file.push_back(byte);
    if (!FindMidiFileDumps(file.data(), file.size(), found)) return Fail(kSysExNotValid);
  } else if (headerBytes > 0 && (header[0] == kExclusiveStart || IsRealTime(header[0]))) {
    CExclusiveScanner scanner(0, found);
    std::size_t taken = 0;
    for (; taken < headerBytes && !scanner.Strayed(); ++taken) scanner.Feed(&header[taken], 1);
    for (; taken < kSearchLimit && !scanner.Strayed() && source.ReadByte(byte); ++taken) {
      scanner.Feed(&byte, 1);
    }
    scanner.Finish();
  }
  return LoadFound(found);
}

// Takes the most preferred of the dumps found; two of them holding different programs leave the
// choice to the user.
bool CPatchBank::LoadFound(const std::vector<CExclusive>& found) {
  if (found.empty()) return Fail(kSysExNotValid);
  // Off the stack: a bank is 32 KiB, and the page's stack is small.
  auto best = std::make_unique<CPatchBank>();
  auto trial = std::make_unique<CPatchBank>();
  int bestPreference = 0;
  bool twoDifferent = false;
  for (const CExclusive& exclusive : found) {
    const int preference = Preference(exclusive.bytes);
    if (preference == 0 || preference < bestPreference) continue;
    CMemorySource source(exclusive.bytes.data(), exclusive.bytes.size());
    if (!trial->Decode(source)) continue;
    if (preference > bestPreference) {
      std::swap(best, trial);
      best->origin_.track = exclusive.track;
      best->origin_.message = exclusive.track == 0 ? exclusive.message : 0;
      bestPreference = preference;
      twoDifferent = false;
    } else if (trial->patches_ != best->patches_) {
      twoDifferent = true;
    }
  }
  if (bestPreference == 0) {
    Reset();
    return Fail(kSysExCorrupt);
  }
  if (twoDifferent) return Fail(kSysExTwoDumps);
  patches_ = best->patches_;
  origin_ = best->origin_;
  return true;
}
