// A look at a refused dump file: its kind, its header and its size.
#include "generate/dump_file_check.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <system_error>

#include "patchbank/ms2000_wire.h"
#include "patchbank/native_path.h"

namespace {

namespace fs = std::filesystem;

// The dump the header announces, if it is an MS2000 dump's header.
const ms2000::CDumpKindFacts* AnnouncedKind(
    const std::array<std::uint8_t, ms2000::kHeaderSize>& header) {
  if (header[0] != ms2000::kExclusiveStart || header[1] != ms2000::kKorgId ||
      (header[2] & 0xF0) != ms2000::kFormatId || header[3] != ms2000::kModelId) {
    return nullptr;
  }
  for (const auto& kind : ms2000::kDumpKinds) {
    if (kind.answer == ms2000::FunctionOf(header)) return &kind;
  }
  return nullptr;
}

}  // namespace

std::string DumpFileProblem(const std::string& path) {
  const fs::path native = NativePath(path);
  std::error_code error;
  if (fs::is_directory(native, error)) return "that is a folder, not a file";
  const auto size = fs::file_size(native, error);
  std::ifstream file(native, std::ios::in | std::ios::binary);
  std::array<std::uint8_t, ms2000::kHeaderSize> header{};
  if (error || !file.read(reinterpret_cast<char*>(header.data()), header.size())) return {};
  const ms2000::CDumpKindFacts* kind = AnnouncedKind(header);
  if (kind == nullptr || size >= kind->answerSize) return {};
  return "it is cut short: only " + std::to_string(size) + " of the " +
         std::to_string(kind->answerSize) + " bytes of a " + kind->name + " arrived";
}
