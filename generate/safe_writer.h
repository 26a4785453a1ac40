// Replaces a file's contents so that a reader sees either the old file or the whole new one.
#pragma once

#include <string>
#include <string_view>

enum class WriteOutcome {
  Written,
  CannotCreate,       // nothing could be opened: a folder in the way, no permission, a bad name
  FolderMissing,      // the target's folder does not exist
  ReadOnly,           // the target is on a read-only file system; any old file is left as it was
  FolderNotWritable,  // the target's folder refuses new files; any old file is left as it was
  TargetUnreadable,   // the existing target's status could not be read; it is left as it was
  WriteFailed,        // opened, but the content did not reach the disk whole
  NotDurable,         // the new file is in place, but its folder entry may not survive a power cut
  LinkRefused,        // a link another user left in a shared folder; nothing is written
};

// A regular file (or the one a symbolic link names) is replaced by a complete, synced temporary
// written beside it, keeping its permission bits and, where the process may set them, its owner
// and group; on failure the old file is left as it was and the temporary removed, on POSIX also
// when SIGINT, SIGTERM or SIGHUP ends the process meanwhile. A device or FIFO is written in place,
// its errors still counting. On POSIX a link is followed only where Linux's protected_symlinks rule
// would follow it, whatever that is set to.
WriteOutcome WriteFileSafely(const std::string& path, std::string_view content);
