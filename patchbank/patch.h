// One decoded MS2000 program record: a 12-byte name followed by the parameters, kept as read.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "patchbank/ms2000_wire.h"

class CPatch {
 public:
  static constexpr std::size_t kSize = ms2000::kRecordSize;
  static constexpr std::size_t kNameLength = ms2000::kNameLength;
  using Bytes = std::array<std::uint8_t, kSize>;

  // The empty patch: "Empty" padded with spaces to 12 characters, every other byte zero.
  CPatch();
  explicit CPatch(const Bytes& bytes) : bytes_(bytes) {}

  const Bytes& GetBytes() const { return bytes_; }
  // The 12 name bytes, ended early by a zero byte inside them.
  std::string GetName() const;

  bool operator==(const CPatch& other) const { return bytes_ == other.bytes_; }
  bool operator!=(const CPatch& other) const { return !(*this == other); }

 private:
  Bytes bytes_;
};

static_assert(sizeof(CPatch) == CPatch::kSize, "a patch is exactly one MS2000 record");
