// Test dumps.
#include "dump_builder.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

CPatch::Bytes MakePatchBytes(const std::string& name, std::uint8_t seed) {
  CPatch::Bytes bytes{};
  std::fill(bytes.begin(), bytes.begin() + CPatch::kNameLength, ' ');
  std::copy_n(name.begin(), std::min(name.size(), CPatch::kNameLength), bytes.begin());
  for (std::size_t i = CPatch::kNameLength; i < bytes.size(); ++i) {
    bytes[i] = static_cast<std::uint8_t>(i * 37 + std::size_t{seed} * 11);
  }
  return bytes;
}

std::vector<CPatch::Bytes> NumberedPatches(int count) {
  std::vector<CPatch::Bytes> patches;
  for (int i = 0; i < count; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "Patch %03d", i);
    patches.push_back(MakePatchBytes(name, static_cast<std::uint8_t>(i)));
  }
  return patches;
}

Bytes Pack(const Bytes& decoded) {
  Bytes packed;
  for (std::size_t start = 0; start < decoded.size(); start += ms2000::kPackedGroupSize - 1) {
    const std::size_t end = std::min(start + ms2000::kPackedGroupSize - 1, decoded.size());
    std::uint8_t topBits = 0;
    for (std::size_t i = start; i < end; ++i) {
      topBits = static_cast<std::uint8_t>(topBits | ((decoded[i] >> 7) << (i - start)));
    }
    packed.push_back(topBits);
    for (std::size_t i = start; i < end; ++i) packed.push_back(decoded[i] & 0x7F);
  }
  return packed;
}

Bytes BuildDump(std::uint8_t function, const std::vector<CPatch::Bytes>& patches,
                std::uint8_t channel) {
  Bytes decoded;
  for (const auto& patch : patches) decoded.insert(decoded.end(), patch.begin(), patch.end());
  Bytes dump = {ms2000::kExclusiveStart, ms2000::kKorgId,
                static_cast<std::uint8_t>(ms2000::kFormatId | channel), ms2000::kModelId, function};
  const Bytes packed = Pack(decoded);
  dump.insert(dump.end(), packed.begin(), packed.end());
  if (function == kFunctionAllData) dump.insert(dump.end(), ms2000::kAllDataTrailerSize, 0x01);
  dump.push_back(ms2000::kExclusiveEnd);
  return dump;
}

Bytes BuildDump(std::uint8_t function) {
  return BuildDump(function, NumberedPatches(function == kFunctionCurrentProgram
                                                 ? 1
                                                 : static_cast<int>(ms2000::kPatchCount)));
}

CPatchBank BankOf(const std::vector<CPatch::Bytes>& patches) {
  const Bytes dump =
      BuildDump(patches.size() == 1 ? kFunctionCurrentProgram : kFunctionPrograms, patches);
  CPatchBank bank;
  if (!bank.LoadSysEx(dump.data(), dump.size())) throw std::runtime_error(bank.GetError());
  return bank;
}
