// What a failed receive tells the user, in one place for every front end.
#pragma once

#include <string>

#include "midi/dump_receiver.h"

// How a front end names its parts in the texts.
struct CReceiveWording {
  const char* input;     // where the synth's OUT goes: "--in", "the input chosen here"
  const char* output;    // where the synth's IN comes from: "--out", "the output chosen here"
  bool sentence = true;  // a capital and a full stop, as a message box or status line shows it
};

inline constexpr CReceiveWording kCommandLineWording{"--in", "--out", false};
inline constexpr CReceiveWording kWindowWording{"the input chosen here", "the output chosen here",
                                                true};

// The text for `result` of a request for `kind` on `channel` (0-15); empty when it was received.
std::string ReceiveFailureText(const CReceiveResult& result, DumpKind kind, int channel,
                               const CReceiveWording& wording);
