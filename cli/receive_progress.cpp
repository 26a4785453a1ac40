// The progress bar and the state lines of receive.
#include "cli/receive_progress.h"

#include <algorithm>
#include <utility>

#include "midi/receive_progress_text.h"

namespace {

constexpr std::size_t kBarWidth = 30;

}  // namespace

std::string ProgressBar(const CReceiveProgress& progress) {
  const std::size_t done = ProgressParts(progress, kBarWidth);
  return "[" + std::string(done, '#') + std::string(kBarWidth - done, '-') + "] " +
         ProgressText(progress);
}

CReceiveProgressReporter::CReceiveProgressReporter(std::ostream& out, bool terminal,
                                                   std::string request)
    : out_(out), terminal_(terminal), request_(std::move(request)) {}

void CReceiveProgressReporter::OnProgress(const CReceiveProgress& progress) {
  if (!announced_) {
    out_ << request_ << '\n';
    announced_ = true;
  }
  expected_ = progress.expected;
  if (!terminal_) {
    if (progress.answerStarted && !answerStarted_) out_ << "receiving the answer\n" << std::flush;
    answerStarted_ = progress.answerStarted;
    return;
  }
  Draw(ProgressBar(progress));
}

void CReceiveProgressReporter::Draw(std::string bar) {
  if (bar == bar_) return;
  // Padding covers a longer line drawn before.
  const std::size_t width = std::max(bar.size(), bar_.size());
  bar_ = std::move(bar);
  out_ << '\r' << bar_ << std::string(width - bar_.size(), ' ') << std::flush;
}

void CReceiveProgressReporter::OnIdentified(const std::optional<CDeviceIdentity>& identity) {
  if (identity) out_ << "the synth identified itself as " << DescribeIdentity(*identity) << '\n';
}

void CReceiveProgressReporter::Finish(bool complete) {
  if (terminal_ && complete && announced_) {
    Draw(ProgressBar({true, expected_, expected_, std::chrono::milliseconds(0), false}));
  }
  if (terminal_ && !bar_.empty()) out_ << '\n';
  bar_.clear();
}
