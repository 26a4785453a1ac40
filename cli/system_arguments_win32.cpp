// The wide-character command line, as UTF-8.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
// windows.h first
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <memory>
#include <string>

#include "cli/system_arguments.h"

namespace {

std::string ToUtf8(const wchar_t* wide) {
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string text(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
  text.pop_back();  // the terminating zero
  return text;
}

struct CLocalFree {
  void operator()(wchar_t** memory) const { ::LocalFree(memory); }
};

}  // namespace

Arguments SystemArguments(int, char**) {
  int count = 0;
  const std::unique_ptr<wchar_t*[], CLocalFree> wide(
      ::CommandLineToArgvW(::GetCommandLineW(), &count));
  Arguments args;
  for (int i = 1; wide && i < count; ++i) args.push_back(ToUtf8(wide[i]));
  return args;
}

void UseUntranslatedOutput() {
  std::fflush(stdout);
  std::fflush(stderr);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

bool StderrIsTerminal() { return _isatty(_fileno(stderr)) != 0; }
