// The Windows safe writer on a file system of the caller's choosing, for tests that fail its calls.
#pragma once

#include <string>
#include <string_view>

#include "generate/safe_writer.h"
#include "generate/win32_file_system.h"

WriteOutcome WriteFileSafely(const std::string& path, std::string_view content,
                             CWin32FileSystem& system);
