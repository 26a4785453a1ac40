// The --synth option of the writing commands.
#include "cli/synth_option.h"

#include <iostream>

std::optional<CSynthChoice> TakeSynthOption(const Arguments& args, const char* command) {
  CSynthChoice choice;
  for (std::size_t at = 0; at < args.size(); ++at) {
    if (args[at] != "--synth") {
      choice.rest.push_back(args[at]);
      continue;
    }
    if (choice.synth || at + 1 == args.size()) return std::nullopt;
    choice.synth = SynthModelNamed(args[++at]);
    if (!choice.synth) {
      std::cerr << "quillmoth-cli " << command << ": --synth takes ms2000 or microkorg\n";
      return std::nullopt;
    }
  }
  return choice;
}
