// The name a received dump is offered under: what it is and when it came.
#pragma once

#include <ctime>
#include <string>

#include "midi/ms2000_messages.h"

// "MS2000 program dump 2027-01-03 10-15.syx": the synth's model, the kind and the local time,
// with nothing a file system refuses.
std::string DumpFileName(const char* model, DumpKind kind, const std::tm& when);
