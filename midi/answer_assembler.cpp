// The byte-by-byte state machine behind CAnswerAssembler.
#include "midi/answer_assembler.h"

#include "midi/device_inquiry.h"
#include "patchbank/ms2000_wire.h"

namespace {

using ms2000::kExclusiveEnd;
using ms2000::kExclusiveStart;
// Another device's exclusive is skipped, not kept, but one that never ends must not keep the
// receive waiting: none is expected to be longer than the longest MS2000 dump.
const std::size_t kLongestForeignExclusive = AnswerSize(DumpKind::AllData) + 256;

}  // namespace

CAnswerAssembler::Event CAnswerAssembler::Feed(std::uint8_t byte) {
  if (ms2000::IsRealTime(byte)) return Event::None;
  if (byte == kExclusiveStart) {
    // An exclusive ends at the next status byte even when its F7 got lost.
    if (state_ == State::Answer) return Event::Broken;
    message_.assign(1, byte);
    state_ = State::Header;
    exclusiveSize_ = 1;
    return Event::None;
  }
  if (state_ != State::Outside && ++exclusiveSize_ > kLongestForeignExclusive) {
    return Event::TooLong;
  }
  switch (state_) {
    case State::Outside:
      return Event::None;  // other messages, their running-status data included
    case State::Foreign:
      if (byte >= 0x80) state_ = State::Outside;
      return Event::None;
    case State::Header:
      if (byte >= 0x80) {
        state_ = State::Outside;
        return Event::None;
      }
      message_.push_back(byte);
      if (message_.size() == ms2000::kHeaderSize) ClassifyHeader();
      return Event::None;
    case State::Answer:
      if (byte >= 0x80 && byte != kExclusiveEnd) return Event::Broken;
      if (byte != kExclusiveEnd && message_.size() + 1 == answerSize_) return Event::TooLong;
      message_.push_back(byte);
      return byte == kExclusiveEnd ? Event::Complete : Event::None;
  }
  return Event::None;
}

void CAnswerAssembler::Abandon() {
  state_ = State::Outside;
  message_.clear();
}

void CAnswerAssembler::ClassifyHeader() {
  if (awaited_ == Awaited::Identity) {
    if (IsIdentityReplyHeader(message_, channel_)) {
      state_ = State::Answer;
      answerSize_ = kLongestIdentityReply;
    } else {
      state_ = State::Foreign;
      message_.clear();
    }
    return;
  }
  const std::uint8_t function = ms2000::FunctionOf(message_);
  const bool ours = message_[1] == ms2000::kKorgId &&
                    message_[2] == (ms2000::kFormatId | channel_) &&
                    message_[3] == ms2000::kModelId;
  const auto kind = KindOfAnswerFunction(function);
  if (ours && (kind || function == ms2000::kRefusalFunction)) {
    state_ = State::Answer;
    answerSize_ = kind ? AnswerSize(*kind) : ms2000::kRefusalSize;
  } else {
    state_ = State::Foreign;
    message_.clear();
  }
}
