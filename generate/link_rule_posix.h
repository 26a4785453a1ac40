// Following symbolic links only where Linux's fs.protected_symlinks would, whatever it is set to.
#pragma once

#include <filesystem>

#include "generate/posix_file_system.h"

enum class LinkResolution {
  Followed,    // `path` names the file at the end of the links, or the path itself when no link
  Refused,     // a link another user left in a shared folder
  Unreadable,  // the folder holding a link could not be looked at
};

struct SResolvedPath {
  LinkResolution resolution;
  std::filesystem::path path;
};

// Follows the links of `path`, dangling ones included. A link in a sticky folder that everyone
// may write is followed only when its owner is our effective user or the folder's owner: anyone
// else could have planted it there to make us replace a file of ours.
SResolvedPath ResolveLinksTheKernelWouldFollow(std::filesystem::path path,
                                               CPosixFileSystem& system);
