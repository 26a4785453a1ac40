// How receive shows its progress on stderr: a bar on a terminal, one line per state elsewhere.
#pragma once

#include <ostream>
#include <string>

#include "midi/dump_receiver.h"

class CReceiveProgressReporter final : public CReceiveObserver {
 public:
  // `request` names what was asked for and where, for the first line.
  CReceiveProgressReporter(std::ostream& out, bool terminal, std::string request);

  void OnProgress(const CReceiveProgress& progress) override;
  // Older firmware does not answer: then nothing is said.
  void OnIdentified(const std::optional<CDeviceIdentity>& identity) override;
  // Ends the bar's line, so that what follows starts on a line of its own.
  void Finish();

 private:
  std::ostream& out_;
  bool terminal_;
  std::string request_;
  bool announced_ = false;
  bool answerStarted_ = false;
  std::string bar_;
};

// The bar's text: "[#####-----] 18500 of 37163 bytes, about 6 s left", or for a held answer
// "[#####-----] waiting for 37163 bytes, about 6 s left at MIDI speed".
std::string ProgressBar(const CReceiveProgress& progress);
