// Decoding of MS2000 program dumps (functions 0x40, 0x4C and 0x50).
#include "patch_bank.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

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
  std::array<std::uint8_t, kHeaderSize> header{};  // bytes missing from a short file count as zero
  for (auto& byte : header) {
    if (!source.ReadByte(byte)) break;
  }
  const std::size_t expected = ExpectedPatchCount(header);
  if (expected == 0) return Fail(kSysExNotValid);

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
  if (!failed && source.ReadByte(last) && last == kExclusiveEnd && completed == expected)
    return true;
  Reset();
  return Fail(kSysExCorrupt);
}
