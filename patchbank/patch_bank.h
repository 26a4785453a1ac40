// The 128 programs of an MS2000 and the reader that fills them from a SysEx dump.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "patchbank/byte_source.h"
#include "patchbank/dump_origin.h"
#include "patchbank/ms2000_wire.h"
#include "patchbank/patch.h"

struct CExclusive;

// The reader's reasons for a failed load, as the user sees them.
inline constexpr char kSysExNotFound[] = "file was not found";
inline constexpr char kSysExNotValid[] = "file is not a valid Korg MS2000 SysEx file";
inline constexpr char kSysExCorrupt[] =
    "file is not a valid Korg MS2000 SysEx file, or may be corrupt";
inline constexpr char kSysExTwoDumps[] =
    "file holds two different MS2000 program dumps, so it is not clear which to read";

class CPatchBank {
 public:
  static constexpr std::size_t kPatchCount = ms2000::kPatchCount;
  static constexpr std::size_t kErrorSize = 100;
  // A file that does not start with a dump is searched in its first 16 MiB.
  static constexpr std::size_t kSearchLimit = std::size_t{16} << 20;

  CPatchBank() = default;

  // Empties every patch; the error text stays.
  void Reset();

  // Reads the dump file at `path` (used exactly as given). False with a reason in GetError().
  // A file that starts with an MS2000 dump is read as that dump, no further than its closing
  // 0xF7. Any other is read whole and searched: a MIDI file's tracks, or a SysEx file's messages.
  bool LoadSysEx(const std::string& path);
  // The same from memory or any byte source.
  bool LoadSysEx(const std::uint8_t* data, std::size_t size);
  bool LoadSysEx(CByteSource& source);

  const char* GetError() const { return error_.data(); }
  // Which message the last successful load read.
  const CDumpOrigin& GetOrigin() const { return origin_; }

  // Index 128 and above, and negative ones, name patch 0.
  std::string GetName(int index) const { return GetPatch(index).GetName(); }
  const CPatch& GetPatch(int index) const;

 private:
  using Header = std::array<std::uint8_t, ms2000::kHeaderSize>;

  template <typename Source>
  bool Decode(Source& source);
  template <typename Source>
  bool DecodeData(const Header& header, std::size_t expected, Source& source);
  template <typename Source>
  bool Search(const Header& header, std::size_t headerBytes, Source& source);
  bool LoadFound(const std::vector<CExclusive>& found);
  bool Fail(const char* reason);

  std::array<CPatch, kPatchCount> patches_;
  std::array<char, kErrorSize> error_{};
  CDumpOrigin origin_;
};

static_assert(sizeof(kSysExCorrupt) <= CPatchBank::kErrorSize &&
                  sizeof(kSysExTwoDumps) <= CPatchBank::kErrorSize,
              "reasons fit the error text");
