// ports and receive in quillmoth-cli: replaced by quillmoth-cli-midi, which has the MIDI libraries
// (POSIX; on Windows they run in quillmoth-cli itself, cli/midi_in_process.cpp).
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "cli/midi_commands.h"

namespace {

std::filesystem::path HelperPath() {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path(kMidiHelperName) : self.parent_path() / kMidiHelperName;
}

int HandOver(const char* command, const Arguments& args) {
  const std::string helper = HelperPath().string();
  std::vector<std::string> words = {helper, command};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::cout.flush();
  execvp(helper.c_str(), argv.data());
  std::cerr << "quillmoth-cli: " << command << " needs " << kMidiHelperName
            << " beside quillmoth-cli (" << std::strerror(errno) << ")\n";
  return kFailure;
}

}  // namespace

std::optional<int> RunPorts(const Arguments& args) { return HandOver("ports", args); }
std::optional<int> RunReceive(const Arguments& args) { return HandOver("receive", args); }
std::vector<std::string> MidiSystemsKnownHere() { return {}; }
