// The line that says which dump was read.
#include "patchbank/dump_origin.h"

#include "patchbank/ms2000_wire.h"

std::string DescribeDumpOrigin(const CDumpOrigin& origin, const std::string& fileName) {
  const ms2000::CDumpKindFacts* kind = ms2000::DumpKindAnswering(origin.function);
  if (kind == nullptr) return {};  // nothing was read
  std::string where;
  if (origin.track != 0) {
    where = "track " + std::to_string(origin.track) + " of ";
  } else if (origin.message != 0) {
    where = "message " + std::to_string(origin.message) + " of ";
  }
  return std::string("read the ") + kind->name + " (" + std::to_string(origin.size) +
         " bytes) from " + where + fileName;
}
