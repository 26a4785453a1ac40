// A GUI program has no console of its own: it writes through the handles it inherited (a pipe, a
// file) or attaches to its parent's console. Never a window, so that a script waiting for the
// answer is never left waiting for a click.
#include "app/starting_console.h"

#include <wx/msw/wrapwin.h>

#include <string>

namespace {

// A handle that leads to a file, pipe or console; a GUI program started from a console without
// redirection holds none, or one the system cannot write to.
HANDLE UsableHandle(DWORD which) {
  const HANDLE handle = ::GetStdHandle(which);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return nullptr;
  return ::GetFileType(handle) == FILE_TYPE_UNKNOWN ? nullptr : handle;
}

// A console takes the text as characters (UTF-8 would be read in its code page); anything
// else takes the bytes unchanged.
bool WriteAll(HANDLE handle, const std::string& text) {
  DWORD mode = 0;
  if (::GetConsoleMode(handle, &mode)) {
    const int size = static_cast<int>(text.size());
    const int wideSize = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wideSize), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), wideSize);
    DWORD written = 0;
    return ::WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written,
                           nullptr) != 0 &&
           written == wide.size();
  }
  std::size_t done = 0;
  while (done < text.size()) {
    DWORD written = 0;
    if (!::WriteFile(handle, text.data() + done, static_cast<DWORD>(text.size() - done), &written,
                     nullptr) ||
        written == 0) {
      return false;
    }
    done += written;
  }
  return true;
}

}  // namespace

bool AnswerOnStartingConsole(const std::string& out, const std::string& err) {
  HANDLE outHandle = out.empty() ? nullptr : UsableHandle(STD_OUTPUT_HANDLE);
  HANDLE errHandle = err.empty() ? nullptr : UsableHandle(STD_ERROR_HANDLE);
  const bool missing = (!out.empty() && !outHandle) || (!err.empty() && !errHandle);
  if (missing && ::AttachConsole(ATTACH_PARENT_PROCESS)) {
    const HANDLE console =
        ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      nullptr, OPEN_EXISTING, 0, nullptr);
    if (console != INVALID_HANDLE_VALUE) {
      if (!out.empty() && !outHandle) outHandle = console;
      if (!err.empty() && !errHandle) errHandle = console;
    }
  }
  if ((!out.empty() && !outHandle) || (!err.empty() && !errHandle)) return false;
  return (out.empty() || WriteAll(outHandle, out)) && (err.empty() || WriteAll(errHandle, err));
}
