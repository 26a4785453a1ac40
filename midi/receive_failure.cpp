// The failure texts of a receive, worded for the command line or for a window.
#include "midi/receive_failure.h"

namespace {

// The microKORG's manual warns of USB-MIDI interfaces that cannot pass its exclusive messages.
constexpr char kCutShortCause[] =
    "; a USB-MIDI interface that cannot pass long exclusive messages is a common cause of answers "
    "cut short";

std::string Plain(const CReceiveResult& result, DumpKind kind, int channel,
                  const CReceiveWording& wording) {
  const std::string asked = DumpKindName(kind);
  switch (result.outcome) {
    case ReceiveOutcome::SendFailed:
      return "could not send the request to the synth: " + result.detail;
    case ReceiveOutcome::NoAnswer:
      // The MIDI systems never pass on an exclusive cut short, so silence and half an answer
      // look the same here.
      return std::string(
                 "no complete answer from the synth: check both MIDI cables (synth OUT "
                 "to ") +
             wording.input + ", " + wording.output +
             " to synth IN), that the synth's global MIDI channel is " +
             std::to_string(channel + 1) + ", and that its MIDI filter SystemEx is set to ENA" +
             kCutShortCause;
    case ReceiveOutcome::Refused:
      return "the synth refused to send its " + asked + " (it answered with a data load error)";
    case ReceiveOutcome::Broken:
      return "the synth's answer is incomplete or broken: " + result.detail + kCutShortCause;
    case ReceiveOutcome::WrongKind:
      return std::string("the synth sent a ") + DumpKindName(*result.receivedKind) + ", not the " +
             asked + " asked for";
    case ReceiveOutcome::TooLong:
      return "the input sent an exclusive message longer than the " + asked +
             " asked for: receive stopped";
    case ReceiveOutcome::Flooded:
      return "more MIDI data arrived at once than the input can hold: receive stopped (is "
             "something else sending to this port?)";
    case ReceiveOutcome::ServerLost:
      return "the MIDI server stopped during the receive: start it again, then try again";
    case ReceiveOutcome::Received:
      break;
  }
  return {};
}

}  // namespace

std::string ReceiveFailureText(const CReceiveResult& result, DumpKind kind, int channel,
                               const CReceiveWording& wording) {
  std::string text = Plain(result, kind, channel, wording);
  if (text.empty() || !wording.sentence) return text;
  text[0] = static_cast<char>(text[0] - 'a' + 'A');
  // The driver's reason ends the text as the driver put it.
  if (result.outcome != ReceiveOutcome::SendFailed && text.back() != '.') text += '.';
  return text;
}
