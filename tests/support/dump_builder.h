// Builds MS2000 dumps in memory, the inverse of the reader's 7-bit unpacking, so tests show bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "patchbank/ms2000_wire.h"
#include "patchbank/patch.h"
#include "patchbank/patch_bank.h"

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::uint8_t kFunctionCurrentProgram = ms2000::kCurrentProgramDump;
inline constexpr std::uint8_t kFunctionPrograms = ms2000::kProgramDump;
inline constexpr std::uint8_t kFunctionAllData = ms2000::kAllDataDump;

// A record named `name` (padded with spaces to 12 bytes) whose parameters, derived from `seed`,
// include bytes with the top bit set.
CPatch::Bytes MakePatchBytes(const std::string& name, std::uint8_t seed = 0);
// "Patch 000" to "Patch NNN" with distinct parameters.
std::vector<CPatch::Bytes> NumberedPatches(int count);

// Seven-bit packing: each group is a byte of top bits (bit 0 for the first) and up to seven bytes.
Bytes Pack(const Bytes& decoded);

// A whole dump: header on `channel`, the packed patches, the all-data block for 0x50, 0xF7.
Bytes BuildDump(std::uint8_t function, const std::vector<CPatch::Bytes>& patches,
                std::uint8_t channel = 0);
// A complete dump of that kind with numbered patches.
Bytes BuildDump(std::uint8_t function);

// A bank loaded from the dump of `patches` (a current-program dump for one, else a program dump);
// throws std::runtime_error if the reader refuses it.
CPatchBank BankOf(const std::vector<CPatch::Bytes>& patches);
