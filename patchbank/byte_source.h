// Where the dump reader takes its bytes from, one at a time: a file, memory, or a test's wrapper.
#pragma once

#include <cstddef>
#include <cstdint>
#include <streambuf>

class CByteSource {
 public:
  virtual ~CByteSource() = default;
  // Stores the next byte in `out`; false, leaving `out` alone, when none is left. (Not `byte`:
  // <windows.h> declares a global of that name.)
  virtual bool ReadByte(std::uint8_t& out) = 0;
};

class CMemorySource final : public CByteSource {
 public:
  CMemorySource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool ReadByte(std::uint8_t& out) override {
    if (position_ == size_) return false;
    out = data_[position_++];
    return true;
  }
  std::size_t BytesRead() const { return position_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

// Reads through a stream buffer, which does the buffering: one byte taken is one byte consumed.
class CStreamSource final : public CByteSource {
 public:
  explicit CStreamSource(std::streambuf& buffer) : buffer_(buffer) {}

  bool ReadByte(std::uint8_t& out) override {
    const auto next = buffer_.sbumpc();
    if (next == std::streambuf::traits_type::eof()) return false;
    out = static_cast<std::uint8_t>(next);
    return true;
  }

 private:
  std::streambuf& buffer_;
};
