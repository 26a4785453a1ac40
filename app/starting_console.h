// The console a Windows program was started from, or the files its output was redirected to.
#pragma once

#include <string>

// Writes `out` to standard output and `err` to standard error: the handles the program was
// given when they lead somewhere, else the console of the process that started it. False when
// there is neither, or a write failed; then nothing is known to have reached the user.
bool AnswerOnStartingConsole(const std::string& out, const std::string& err);
