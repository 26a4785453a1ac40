// Replaces a file's contents so that a reader sees either the old file or the whole new one.
#pragma once

#include <string>
#include <string_view>

enum class WriteOutcome {
  Written,
  CannotCreate,  // nothing could be opened: missing folder, a folder in the way, no permission
  WriteFailed,   // opened, but the content did not reach the disk whole
};

// A regular file (or the one a symbolic link names) is replaced by a complete, synced temporary
// written beside it, keeping its permission bits; on failure the old file is left as it was and
// the temporary removed. A device or FIFO is written in place, its errors still counting.
WriteOutcome WriteFileSafely(const std::string& path, std::string_view content);
