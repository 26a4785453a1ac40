// Request and answer bytes of the MS2000's program dumps.
#include "midi/ms2000_messages.h"

#include "patchbank/ms2000_wire.h"

namespace {

struct CKindBytes {
  std::uint8_t request;
  std::uint8_t answer;
  std::size_t answerSize;
  const char* name;
  const char* option;
};

const CKindBytes& BytesOf(DumpKind kind) {
  static const CKindBytes kinds[] = {
      {ms2000::kCurrentProgramRequest, ms2000::kCurrentProgramDump, ms2000::kCurrentProgramDumpSize,
       "current program dump", "current"},
      {ms2000::kProgramRequest, ms2000::kProgramDump, ms2000::kProgramDumpSize, "program dump",
       "programs"},
      {ms2000::kAllDataRequest, ms2000::kAllDataDump, ms2000::kAllDataDumpSize, "all data dump",
       "all"},
  };
  return kinds[static_cast<int>(kind)];
}

}  // namespace

MidiBytes DumpRequest(DumpKind kind, int channel) {
  return {ms2000::kExclusiveStart,
          ms2000::kKorgId,
          static_cast<std::uint8_t>(ms2000::kFormatId | (channel & 0x0F)),
          ms2000::kModelId,
          BytesOf(kind).request,
          ms2000::kExclusiveEnd};
}

std::uint8_t AnswerFunction(DumpKind kind) { return BytesOf(kind).answer; }
std::size_t AnswerSize(DumpKind kind) { return BytesOf(kind).answerSize; }
const char* DumpKindName(DumpKind kind) { return BytesOf(kind).name; }
const char* DumpKindOption(DumpKind kind) { return BytesOf(kind).option; }

std::optional<DumpKind> DumpKindOfOption(std::string_view option) {
  for (const DumpKind kind : kDumpKinds) {
    if (option == DumpKindOption(kind)) return kind;
  }
  return std::nullopt;
}

std::optional<DumpKind> KindOfAnswerFunction(std::uint8_t function) {
  for (const DumpKind kind : kDumpKinds) {
    if (AnswerFunction(kind) == function) return kind;
  }
  return std::nullopt;
}

std::chrono::milliseconds MidiTransferTime(std::size_t bytes) {
  return std::chrono::milliseconds((bytes * 10 * 1000 + 31249) / 31250);
}
