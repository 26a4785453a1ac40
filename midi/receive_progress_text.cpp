// Progress in bytes and seconds.
#include "midi/receive_progress_text.h"

#include <algorithm>

std::string ProgressText(const CReceiveProgress& progress) {
  const auto seconds = std::to_string((progress.timeLeft.count() + 999) / 1000);
  if (progress.held) {
    return "waiting for " + std::to_string(progress.expected) + " bytes, about " + seconds +
           " s left at MIDI speed";
  }
  return std::to_string(progress.received) + " of " + std::to_string(progress.expected) +
         " bytes, about " + seconds + " s left";
}

std::size_t ProgressParts(const CReceiveProgress& progress, std::size_t parts) {
  if (progress.held) {
    // No byte shows before the end: the time the dump takes on the cable.
    const auto total = MidiTransferTime(progress.expected).count();
    const auto elapsed = std::max<long long>(0, total - progress.timeLeft.count());
    return total == 0 ? 0
                      : static_cast<std::size_t>(static_cast<long long>(parts) * elapsed / total);
  }
  return parts * std::min(progress.received, progress.expected) /
         std::max<std::size_t>(progress.expected, 1);
}
