// Through the shell, with every argument quoted.
#include <sys/wait.h>

#include <cstdlib>

#include "tests/support/run_program.h"

namespace {

std::string Quote(const std::string& argument) {
  std::string quoted = "'";
  for (const char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

CProgramOutcome RunProgram(const std::string& program, const std::vector<std::string>& args,
                           const CTempFolder& folder, const std::string& stdoutPath) {
  std::string command = Quote(program);
  for (const auto& arg : args) command += " " + Quote(arg);
  command += " >" + Quote(stdoutPath.empty() ? folder.File("stdout") : stdoutPath) + " 2>" +
             Quote(folder.File("stderr"));
  WriteFile(folder.File("stdout"), "");
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(folder.File("stdout")),
          ReadFile(folder.File("stderr"))};
}
