// The generation command's outside world on a terminal: warnings on stderr, success silent.
#pragma once

#include <iostream>
#include <string>

#include "generate/generation_host.h"

class CTerminalHost final : public CGenerationHost {
 public:
  void ShowWarning(const std::string& text) override { std::cerr << text << '\n'; }
  void ShowInformation(const std::string&) override {}
  // The remembered paths are the dialog's memory; scripted runs leave them alone.
  void WriteProfileString(const std::string&, const std::string&, const std::string&) override {}
};
