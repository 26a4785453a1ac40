// CreateProcessW with a command line quoted the way CommandLineToArgvW and the C runtime split it.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <stdexcept>

#include "patchbank/native_path.h"
#include "tests/support/run_program.h"

namespace {

std::wstring Quote(const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
    return argument;
  }
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes count double only before a quote.
    quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    quoted += c;
    backslashes = 0;
  }
  quoted.append(2 * backslashes, L'\\');
  return quoted + L"\"";
}

class CHandle {
 public:
  explicit CHandle(HANDLE handle) : handle_(handle) {
    if (handle_ == INVALID_HANDLE_VALUE || handle_ == nullptr) {
      throw std::runtime_error("cannot open a handle for the child");
    }
  }
  CHandle(const CHandle&) = delete;
  CHandle& operator=(const CHandle&) = delete;
  ~CHandle() { ::CloseHandle(handle_); }
  HANDLE Get() const { return handle_; }

 private:
  HANDLE handle_;
};

HANDLE OpenForChild(const std::string& path, DWORD access, DWORD disposition) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return ::CreateFileW(NativePath(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       &inherit, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

CProgramOutcome RunProgram(const std::string& program, const std::vector<std::string>& args,
                           const CTempFolder& folder, const std::string& stdoutPath) {
  const std::wstring application = NativePath(program).native();
  std::wstring commandLine = Quote(application);
  for (const auto& arg : args) commandLine += L" " + Quote(NativePath(arg).native());

  WriteFile(folder.File("stdout"), "");
  int status = -1;
  {
    const CHandle in(OpenForChild("NUL", GENERIC_READ, OPEN_EXISTING));
    const CHandle out(OpenForChild(stdoutPath.empty() ? folder.File("stdout") : stdoutPath,
                                   GENERIC_WRITE, CREATE_ALWAYS));
    const CHandle err(OpenForChild(folder.File("stderr"), GENERIC_WRITE, CREATE_ALWAYS));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in.Get();
    startup.hStdOutput = out.Get();
    startup.hStdError = err.Get();
    PROCESS_INFORMATION process{};
    if (::CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0,
                         nullptr, nullptr, &startup, &process)) {
      ::CloseHandle(process.hThread);
      DWORD exitCode = 0;
      if (::WaitForSingleObject(process.hProcess, INFINITE) == WAIT_OBJECT_0 &&
          ::GetExitCodeProcess(process.hProcess, &exitCode)) {
        status = static_cast<int>(exitCode);
      }
      ::CloseHandle(process.hProcess);
    }
  }
  return {status, ReadFile(folder.File("stdout")), ReadFile(folder.File("stderr"))};
}
