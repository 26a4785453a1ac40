// The exclusives of a byte stream, kept only where they may be an MS2000 dump.
#include "patchbank/exclusive_scan.h"

#include "patchbank/ms2000_wire.h"

using namespace ms2000;

namespace {

// Whether the message so far (at most the header's length) may still be an MS2000 dump.
bool MayBeDump(const std::vector<std::uint8_t>& bytes) {
  const std::size_t size = bytes.size();
  if (size > 1 && bytes[1] != kKorgId) return false;
  if (size > 2 && (bytes[2] & 0xF0) != kFormatId) return false;
  if (size > 3 && bytes[3] != kModelId) return false;
  return size <= kFunctionIndex || DumpKindAnswering(FunctionOf(bytes)) != nullptr;
}

}  // namespace

void CExclusiveScanner::Feed(const std::uint8_t* data, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint8_t byte = data[i];
    if (IsRealTime(byte)) continue;
    if (byte == kExclusiveStart) {
      Close();
      inMessage_ = true;
      candidate_ = true;
      ++messages_;
      current_.assign(1, byte);
      continue;
    }
    if (inMessage_ && byte & 0x80 && byte != kExclusiveEnd) Close();
    if (!inMessage_) {
      strayed_ = true;
      continue;
    }
    if (candidate_) {
      current_.push_back(byte);
      if (current_.size() <= kHeaderSize) candidate_ = MayBeDump(current_);
    }
    if (byte == kExclusiveEnd) Close();
  }
}

void CExclusiveScanner::Finish() { Close(); }

void CExclusiveScanner::Close() {
  if (inMessage_ && candidate_ && current_.size() >= kHeaderSize) {
    found_.push_back({current_, track_, messages_});
  }
  inMessage_ = false;
  candidate_ = false;
  current_.clear();
}
