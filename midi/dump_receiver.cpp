// The request-and-record loop, its timeouts and the check of the answer.
#include "midi/dump_receiver.h"

#include <algorithm>

#include "midi/answer_assembler.h"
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

CReceiveResult ReceiveDump(CMidiOutput& output, CMidiInput& input, CClock& clock, DumpKind kind,
                           int channel, CReceiveObserver& observer,
                           const CReceiveTimeouts& timeouts) {
  std::string error;
  if (!output.Send(DumpRequest(kind, channel), error)) {
    return {ReceiveOutcome::SendFailed, {}, error, std::nullopt};
  }
  const std::size_t expected = AnswerSize(kind);
  const milliseconds transferTime = MidiTransferTime(expected);
  const bool held = input.HoldsExclusiveUntilComplete();
  const milliseconds start = clock.Now();
  const milliseconds answerDeadline =
      start + timeouts.answer + (held ? transferTime : milliseconds(0));
  milliseconds lastByte = start;
  CAnswerAssembler assembler(channel);
  MidiBytes fragment;
  for (;;) {
    fragment.clear();
    input.TakeReceived(fragment);
    const milliseconds now = clock.Now();
    for (const std::uint8_t byte : fragment) {
      // Only bytes of exclusive messages keep the wait going: a synth that stopped half way
      // still sends active sensing, and a keyboard on the same cable may play on.
      if (!ms2000::IsRealTime(byte) &&
          (byte == ms2000::kExclusiveStart || assembler.InExclusive())) {
        lastByte = now;
      }
      switch (assembler.Feed(byte)) {
        case CAnswerAssembler::Event::None:
          break;
        case CAnswerAssembler::Event::TooLong:
          return {ReceiveOutcome::TooLong, {}, {}, std::nullopt};
        case CAnswerAssembler::Event::Complete:
        case CAnswerAssembler::Event::Broken:
          return ExamineAnswer(assembler.Answer(), kind);
      }
    }
    switch (input.InputFault()) {
      case CMidiInput::Fault::None:
        break;
      case CMidiInput::Fault::ServerLost:
        return {ReceiveOutcome::ServerLost, {}, {}, std::nullopt};
      case CMidiInput::Fault::Overflowed:
        return {ReceiveOutcome::Flooded, {}, {}, std::nullopt};
    }
    const std::size_t received = assembler.InAnswer() ? assembler.Answer().size() : 0;
    const milliseconds timeLeft = held ? std::max(milliseconds(0), start + transferTime - now)
                                       : MidiTransferTime(expected - std::min(received, expected));
    observer.OnProgress({assembler.InAnswer(), received, expected, timeLeft, held});
    if (assembler.InExclusive() && now - lastByte > timeouts.gap) {
      if (assembler.InAnswer()) return ExamineAnswer(assembler.Answer(), kind);
      assembler.Abandon();
    }
    if (!assembler.InExclusive() && now > answerDeadline) {
      return {ReceiveOutcome::NoAnswer, {}, {}, std::nullopt};
    }
    clock.SleepFor(kPollInterval);
  }
}
