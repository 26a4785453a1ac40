// ports and receive in quillmoth-cli: replaced by quillmoth-cli-midi, which has the MIDI libraries.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <process.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "cli/midi_commands.h"

namespace {

std::filesystem::path HelperPath() {
#ifdef _WIN32
  wchar_t self[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::filesystem::path helper = std::filesystem::path(std::wstring(self, length)).parent_path();
  return helper / (std::string(kMidiHelperName) + ".exe");
#else
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path(kMidiHelperName) : self.parent_path() / kMidiHelperName;
#endif
}

int HandOver(const char* command, const Arguments& args) {
  const std::string helper = HelperPath().string();
  std::vector<std::string> words = {helper, command};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
#ifdef _WIN32
  const intptr_t status = _spawnv(_P_WAIT, helper.c_str(), argv.data());
  if (status != -1) return static_cast<int>(status);
#else
  std::cout.flush();
  execvp(helper.c_str(), argv.data());
#endif
  std::cerr << "quillmoth-cli: " << command << " needs " << kMidiHelperName
            << " beside quillmoth-cli (" << std::strerror(errno) << ")\n";
  return kFailure;
}

}  // namespace

std::optional<int> RunPorts(const Arguments& args) { return HandOver("ports", args); }
std::optional<int> RunReceive(const Arguments& args) { return HandOver("receive", args); }
