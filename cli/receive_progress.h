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
  // Ends the bar's line, so that what follows starts on a line of its own; after a whole dump
  // arrived (`complete`) the bar shows all of it first, however late its last look came.
  void Finish(bool complete);

 private:
  std::ostream& out_;
  bool terminal_;
  std::string request_;
  bool announced_ = false;
  bool answerStarted_ = false;
  void Draw(std::string bar);

  std::string bar_;
  std::size_t expected_ = 0;
};

// The bar's text: "[#####-----] 18500 of 37163 bytes, about 6 s left", or for a held answer
// "[#####-----] waiting for 37163 bytes, about 6 s left at MIDI speed".
std::string ProgressBar(const CReceiveProgress& progress);
