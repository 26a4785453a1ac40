// The 128 programs of an MS2000 and the reader that fills them from a SysEx dump.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "patchbank/byte_source.h"
#include "patchbank/ms2000_wire.h"
#include "patchbank/patch.h"

// The reader's reasons for a failed load, as the user sees them.
inline constexpr char kSysExNotFound[] = "file was not found";
inline constexpr char kSysExNotValid[] = "file is not a valid Korg MS2000 SysEx file";
inline constexpr char kSysExCorrupt[] =
    "file is not a valid Korg MS2000 SysEx file, or may be corrupt";

class CPatchBank {
 public:
  static constexpr std::size_t kPatchCount = ms2000::kPatchCount;
  static constexpr std::size_t kErrorSize = 100;

  CPatchBank() = default;

  // Empties every patch; the error text stays.
  void Reset();

  // Reads the dump file at `path` (used exactly as given). False with a reason in GetError().
  bool LoadSysEx(const std::string& path);
  // The same from memory or any byte source; reads no further than the dump's closing 0xF7.
  bool LoadSysEx(const std::uint8_t* data, std::size_t size);
  bool LoadSysEx(CByteSource& source);

  const char* GetError() const { return error_.data(); }

  // Index 128 and above, and negative ones, name patch 0.
  std::string GetName(int index) const { return GetPatch(index).GetName(); }
  const CPatch& GetPatch(int index) const;

 private:
  template <typename Source>
  bool Decode(Source& source);
  bool Fail(const char* reason);

  std::array<CPatch, kPatchCount> patches_;
  std::array<char, kErrorSize> error_{};
};

static_assert(sizeof(kSysExCorrupt) <= CPatchBank::kErrorSize, "reasons fit the error text");
