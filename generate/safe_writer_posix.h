// The POSIX safe writer on a file system of the caller's choosing, for tests that fail its calls.
#pragma once

#include <string>
#include <string_view>

#include "generate/posix_file_system.h"
#include "generate/safe_writer.h"

WriteOutcome WriteFileSafely(const std::string& path, std::string_view content,
                             CPosixFileSystem& system);
