// UTF-8 to the ANSI code page.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <string>

#include "generate/system_code_page.h"

namespace {

std::wstring Widen(const std::string& utf8) {
  const int size = static_cast<int>(utf8.size());
  const int wideSize = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(wideSize), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), wideSize);
  return wide;
}

}  // namespace

std::string InSystemCodePage(const std::string& utf8) {
  if (utf8.empty()) return utf8;
  const std::wstring wide = Widen(utf8);
  const int wideSize = static_cast<int>(wide.size());
  // No best fit: a look-alike letter would name another file than the one that was read.
  const int size = ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), wideSize,
                                         nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), wideSize, text.data(), size,
                        nullptr, nullptr);
  return text;
}
