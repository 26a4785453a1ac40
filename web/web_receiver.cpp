// The page's receive: the session of quillmoth-cli receive, driven by the page's MIDI events and
// timer, and its texts.
#include "web/web_receiver.h"

#include <algorithm>

#include "midi/receive_failure.h"

CWebReceiver::CWebReceiver(DumpKind kind, int channel, std::chrono::milliseconds now)
    // Who the synth is first, for its labels; browsers pass exclusives on whole.
    : session_({kind, channel, true, true, {}}, now) {}

bool CWebReceiver::Poll(std::chrono::milliseconds now) {
  session_.Tick(now);
  return Done();
}

double CWebReceiver::Progress(std::chrono::milliseconds now) const {
  if (Done()) return Result().outcome == ReceiveOutcome::Received ? 1.0 : 0.0;
  const CReceiveProgress progress = session_.Progress(now);
  const double expected = static_cast<double>(progress.expected);
  if (progress.answerStarted) return static_cast<double>(progress.received) / expected;
  const double onCable = static_cast<double>(MidiTransferTime(progress.expected).count());
  const double left = static_cast<double>(progress.timeLeft.count());
  // Short of complete until the dump is there.
  return std::min(0.99, (onCable - left) / onCable);
}

std::string CWebReceiver::Message() const {
  if (!Done()) return {};
  const CReceiveResult& result = Result();
  const DumpKind kind = session_.Request().kind;
  if (result.outcome == ReceiveOutcome::Received) {
    return std::string("Received the ") + DumpKindName(kind) + " (" +
           std::to_string(result.dump.size()) + " bytes).";
  }
  return ReceiveFailureText(result, kind, session_.Request().channel, kWindowWording);
}
