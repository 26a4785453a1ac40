// The progress bar and the state lines of receive.
#include "cli/receive_progress.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::size_t kBarWidth = 30;

}  // namespace

std::string ProgressBar(const CReceiveProgress& progress) {
  const auto seconds = std::to_string((progress.timeLeft.count() + 999) / 1000);
  std::size_t done = 0;
  std::string text;
  if (progress.held) {
    // No byte shows before the end: the bar follows the time the dump takes on the cable.
    const auto total = MidiTransferTime(progress.expected).count();
    const auto elapsed = std::max<long long>(0, total - progress.timeLeft.count());
    done = total == 0 ? 0 : static_cast<std::size_t>(kBarWidth * elapsed / total);
    text = "waiting for " + std::to_string(progress.expected) + " bytes, about " + seconds +
           " s left at MIDI speed";
  } else {
    done = kBarWidth * std::min(progress.received, progress.expected) /
           std::max<std::size_t>(progress.expected, 1);
    text = std::to_string(progress.received) + " of " + std::to_string(progress.expected) +
           " bytes, about " + seconds + " s left";
  }
  return "[" + std::string(done, '#') + std::string(kBarWidth - done, '-') + "] " + text;
}

CReceiveProgressReporter::CReceiveProgressReporter(std::ostream& out, bool terminal,
                                                   std::string request)
    : out_(out), terminal_(terminal), request_(std::move(request)) {}

void CReceiveProgressReporter::OnProgress(const CReceiveProgress& progress) {
  if (!announced_) {
    out_ << request_ << '\n';
    announced_ = true;
  }
  if (!terminal_) {
    if (progress.answerStarted && !answerStarted_) out_ << "receiving the answer\n" << std::flush;
    answerStarted_ = progress.answerStarted;
    return;
  }
  std::string bar = ProgressBar(progress);
  if (bar == bar_) return;
  // Padding covers a longer line drawn before.
  const std::size_t width = std::max(bar.size(), bar_.size());
  bar_ = std::move(bar);
  out_ << '\r' << bar_ << std::string(width - bar_.size(), ' ') << std::flush;
}

void CReceiveProgressReporter::OnIdentified(const std::optional<CDeviceIdentity>& identity) {
  if (identity) out_ << "the synth identified itself as " << DescribeIdentity(*identity) << '\n';
}

void CReceiveProgressReporter::Finish() {
  if (terminal_ && !bar_.empty()) out_ << '\n';
  bar_.clear();
}
