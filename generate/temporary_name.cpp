// Temporary names that say whose they are and fit wherever their target fits.
#include "generate/temporary_name.h"

#include <cstdio>

std::string TemporaryName(const std::string& targetName, unsigned number) {
  char suffix[24];
  std::snprintf(suffix, sizeof suffix, ".quillmoth-%06u.tmp", number % 1000000);
  const std::string tail(suffix);
  const std::size_t room = kLongestFileName - 1 - tail.size();
  std::size_t kept = targetName.size();
  if (kept > room) {
    kept = room;
    // Back up to the start of a character: 10xxxxxx bytes continue one.
    while (kept > 0 && (static_cast<unsigned char>(targetName[kept]) & 0xC0) == 0x80) --kept;
  }
  return "." + targetName.substr(0, kept) + tail;
}
