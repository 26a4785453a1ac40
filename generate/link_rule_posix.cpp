// The protected_symlinks rule, applied by ourselves because we rename onto a link's target
// instead of opening through the link, where the kernel would have applied it.
#include "generate/link_rule_posix.h"

#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

namespace {

namespace fs = std::filesystem;

bool MayFollow(const struct stat& link, const struct stat& folder) {
  constexpr mode_t kShared = S_ISVTX | S_IWOTH;
  return link.st_uid == ::geteuid() || (folder.st_mode & kShared) != kShared ||
         link.st_uid == folder.st_uid;
}

}  // namespace

SResolvedPath ResolveLinksTheKernelWouldFollow(fs::path path, CPosixFileSystem& system) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat link {};
    if (system.LinkStat(path.c_str(), link) != 0 || !S_ISLNK(link.st_mode)) break;
    const fs::path folderPath = path.has_parent_path() ? path.parent_path() : fs::path(".");
    struct stat folder {};
    if (system.Stat(folderPath.c_str(), folder) != 0) return {LinkResolution::Unreadable, path};
    if (!MayFollow(link, folder)) return {LinkResolution::Refused, path};
    std::error_code error;
    const fs::path target = fs::read_symlink(path, error);
    if (error) break;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return {LinkResolution::Followed, path};
}
