// The deadlines of quillmoth-cli receive, driven by the page's MIDI events and timer.
#include "web/web_receiver.h"

#include <algorithm>

#include "patchbank/ms2000_wire.h"

CWebReceiver::CWebReceiver(DumpKind kind, int channel, std::chrono::milliseconds now)
    : kind_(kind),
      channel_(channel),
      request_(DumpRequest(kind, channel)),
      assembler_(channel),
      start_(now),
      lastByte_(now) {}

void CWebReceiver::Feed(const MidiBytes& bytes, std::chrono::milliseconds now) {
  for (const std::uint8_t byte : bytes) {
    if (Done()) return;
    // Only exclusive bytes keep the wait going, as in ReceiveDump.
    if (!ms2000::IsRealTime(byte) &&
        (byte == ms2000::kExclusiveStart || assembler_.InExclusive())) {
      lastByte_ = now;
    }
    const CAnswerAssembler::Event event = assembler_.Feed(byte);
    if (event == CAnswerAssembler::Event::TooLong) {
      result_ = CReceiveResult{ReceiveOutcome::TooLong, {}, {}, std::nullopt};
    } else if (event != CAnswerAssembler::Event::None) {
      result_ = ExamineAnswer(assembler_.Answer(), kind_);
    }
  }
}

bool CWebReceiver::Poll(std::chrono::milliseconds now) {
  if (Done()) return true;
  if (assembler_.InExclusive() && now - lastByte_ > timeouts_.gap) {
    if (assembler_.InAnswer()) {
      result_ = ExamineAnswer(assembler_.Answer(), kind_);
      return true;
    }
    assembler_.Abandon();
  }
  const auto deadline = start_ + timeouts_.answer + MidiTransferTime(AnswerSize(kind_));
  if (!assembler_.InExclusive() && now > deadline) {
    result_ = CReceiveResult{ReceiveOutcome::NoAnswer, {}, {}, std::nullopt};
  }
  return Done();
}

void CWebReceiver::SendFailed(const std::string& reason) {
  result_ = CReceiveResult{ReceiveOutcome::SendFailed, {}, reason, std::nullopt};
}

double CWebReceiver::Progress(std::chrono::milliseconds now) const {
  if (Done()) return result_->outcome == ReceiveOutcome::Received ? 1.0 : 0.0;
  const double expected = static_cast<double>(AnswerSize(kind_));
  if (assembler_.InAnswer()) return static_cast<double>(assembler_.Answer().size()) / expected;
  const double onCable = static_cast<double>(MidiTransferTime(AnswerSize(kind_)).count());
  // Short of complete until the dump is there.
  return std::min(0.99, static_cast<double>((now - start_).count()) / onCable);
}

std::string CWebReceiver::Message() const {
  if (!Done()) return {};
  const std::string asked = DumpKindName(kind_);
  const CReceiveResult& result = *result_;
  switch (result.outcome) {
    case ReceiveOutcome::Received:
      return "Received the " + asked + " (" + std::to_string(result.dump.size()) + " bytes).";
    case ReceiveOutcome::SendFailed:
      return "Could not send the request to the synth: " + result.detail;
    case ReceiveOutcome::NoAnswer:
      return "No complete answer from the synth: check both MIDI cables (synth OUT to the input "
             "chosen here, the output chosen here to synth IN), that the synth's global MIDI "
             "channel is " +
             std::to_string(channel_ + 1) + ", and that its MIDI filter SystemEx is set to ENA.";
    case ReceiveOutcome::Refused:
      return "The synth refused to send its " + asked + " (it answered with a data load error).";
    case ReceiveOutcome::Broken:
      return "The synth's answer is incomplete or broken: " + result.detail + ".";
    case ReceiveOutcome::WrongKind:
      return std::string("The synth sent a ") + DumpKindName(*result.receivedKind) + ", not the " +
             asked + " asked for.";
    case ReceiveOutcome::TooLong:
      return "The input sent an exclusive message longer than the " + asked +
             " asked for: receive stopped.";
    // The browser reports neither; its MIDI has no server and no buffer of ours.
    case ReceiveOutcome::Flooded:
    case ReceiveOutcome::ServerLost:
      return "The MIDI input failed during the receive.";
  }
  return {};
}
