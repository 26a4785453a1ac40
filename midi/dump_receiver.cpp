// The dump receiver's rules: which bytes count, the gap between them, the answer's deadline.
#include "midi/dump_receiver.h"

#include <algorithm>

#include "midi/receive_session.h"
#include "patchbank/ms2000_wire.h"
#include "patchbank/patch_bank.h"

namespace {

using std::chrono::milliseconds;

}  // namespace

CReceiveResult ExamineAnswer(const MidiBytes& answer, DumpKind kind) {
  if (answer.size() > ms2000::kFunctionIndex &&
      ms2000::FunctionOf(answer) == ms2000::kRefusalFunction) {
    return {ReceiveOutcome::Refused, {}, {}, std::nullopt};
  }
  CPatchBank bank;
  if (!bank.LoadSysEx(answer.data(), answer.size())) {
    return {ReceiveOutcome::Broken, {}, bank.GetError(), std::nullopt};
  }
  const auto receivedKind = KindOfAnswerFunction(ms2000::FunctionOf(answer));
  if (receivedKind != kind) return {ReceiveOutcome::WrongKind, {}, {}, receivedKind};
  return {ReceiveOutcome::Received, answer, {}, kind};
}

CDumpReceiver::CDumpReceiver(DumpKind kind, int channel, milliseconds now, bool held,
                             const CReceiveTimeouts& timeouts)
    : kind_(kind),
      channel_(channel),
      held_(held),
      timeouts_(timeouts),
      start_(now),
      lastByte_(now),
      assembler_(channel) {}

void CDumpReceiver::Feed(const MidiBytes& bytes, milliseconds now) {
  for (const std::uint8_t byte : bytes) {
    if (Done()) return;
    // Only bytes of exclusive messages keep the wait going: a synth that stopped half way
    // still sends active sensing, and a keyboard on the same cable may play on.
    if (!ms2000::IsRealTime(byte) &&
        (byte == ms2000::kExclusiveStart || assembler_.InExclusive())) {
      lastByte_ = now;
    }
    switch (assembler_.Feed(byte)) {
      case CAnswerAssembler::Event::None:
        break;
      case CAnswerAssembler::Event::TooLong:
        Fail(ReceiveOutcome::TooLong);
        break;
      case CAnswerAssembler::Event::Complete:
      case CAnswerAssembler::Event::Broken:
        result_ = ExamineAnswer(assembler_.Answer(), kind_);
        break;
    }
  }
}

void CDumpReceiver::Tick(milliseconds now) {
  if (Done()) return;
  if (assembler_.InExclusive() && now - lastByte_ > timeouts_.gap) {
    if (assembler_.InAnswer()) {
      result_ = ExamineAnswer(assembler_.Answer(), kind_);
      return;
    }
    assembler_.Abandon();
  }
  const milliseconds transfer = held_ ? MidiTransferTime(AnswerSize(kind_)) : milliseconds(0);
  if (!assembler_.InExclusive() && now > start_ + timeouts_.answer + transfer) {
    Fail(ReceiveOutcome::NoAnswer);
  }
}

void CDumpReceiver::Fail(ReceiveOutcome outcome, std::string detail) {
  if (!Done()) result_ = CReceiveResult{outcome, {}, std::move(detail), std::nullopt};
}

CReceiveProgress CDumpReceiver::Progress(milliseconds now) const {
  const std::size_t expected = AnswerSize(kind_);
  const std::size_t received = assembler_.InAnswer() ? assembler_.Answer().size() : 0;
  const milliseconds timeLeft =
      held_ ? std::max(milliseconds(0), start_ + MidiTransferTime(expected) - now)
            : MidiTransferTime(expected - std::min(received, expected));
  return {assembler_.InAnswer(), received, expected, timeLeft, held_};
}

CReceiveResult ReceiveDump(CMidiOutput& output, CMidiInput& input, CClock& clock, DumpKind kind,
                           int channel, CReceiveObserver& observer,
                           const CReceiveTimeouts& timeouts) {
  CReceiveSession session({kind, channel, false, input.HoldsExclusiveUntilComplete(), timeouts},
                          clock.Now());
  RunReceiveSession(session, output, input, clock, observer);
  return session.Result();
}
