// The ANSI code page, as GetPrivateProfileString reads a file without a byte-order mark.
#include <wx/msw/wrapwin.h>

#include "app/profile_encoding.h"

std::optional<std::string> SystemCodePageAsUtf8(std::string_view bytes) {
  if (bytes.empty()) return std::string();
  const int size = static_cast<int>(bytes.size());
  const int wideSize =
      ::MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
  if (wideSize <= 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(wideSize), L'\0');
  ::MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes.data(), size, wide.data(), wideSize);
  const int utf8Size =
      ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideSize, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(utf8Size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideSize, text.data(), utf8Size, nullptr, nullptr);
  return text;
}
