// The line that says which dump was read.
#include "patchbank/dump_origin.h"

#include "patchbank/ms2000_wire.h"

namespace {

const char* DumpKind(std::uint8_t function) {
  switch (function) {
    case ms2000::kCurrentProgramDump:
      return "current program dump";
    case ms2000::kAllDataDump:
      return "all-data dump";
    default:
      return "program dump";
  }
}

}  // namespace

std::string DescribeDumpOrigin(const CDumpOrigin& origin, const std::string& fileName) {
  std::string where;
  if (origin.track != 0) {
    where = "track " + std::to_string(origin.track) + " of ";
  } else if (origin.message != 0) {
    where = "message " + std::to_string(origin.message) + " of ";
  }
  return std::string("read the ") + DumpKind(origin.function) + " (" + std::to_string(origin.size) +
         " bytes) from " + where + fileName;
}
