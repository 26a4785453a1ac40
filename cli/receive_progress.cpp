// The progress bar and the state lines of receive.
#include "cli/receive_progress.h"

#include <utility>

namespace {

constexpr std::size_t kBarWidth = 30;

}  // namespace

std::string ProgressBar(const CReceiveProgress& progress) {
  const std::size_t done =
      progress.expected == 0
          ? 0
          : kBarWidth * std::min(progress.received, progress.expected) / progress.expected;
  const auto seconds = (progress.timeLeft.count() + 999) / 1000;
  return "[" + std::string(done, '#') + std::string(kBarWidth - done, '-') + "] " +
         std::to_string(progress.received) + " of " + std::to_string(progress.expected) +
         " bytes, about " + std::to_string(seconds) + " s left";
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

void CReceiveProgressReporter::Finish() {
  if (terminal_ && !bar_.empty()) out_ << '\n';
  bar_.clear();
}
