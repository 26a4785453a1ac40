// Request and answer bytes of the MS2000's program dumps.
#include "midi/ms2000_messages.h"

#include <iterator>

#include "patchbank/ms2000_wire.h"

namespace {

static_assert(std::size(ms2000::kDumpKinds) == std::size(kAllDumpKinds));

const ms2000::CDumpKindFacts& FactsOf(DumpKind kind) {
  return ms2000::kDumpKinds[static_cast<std::size_t>(kind)];
}

}  // namespace

MidiBytes DumpRequest(DumpKind kind, int channel) {
  return {ms2000::kExclusiveStart,
          ms2000::kKorgId,
          static_cast<std::uint8_t>(ms2000::kFormatId | (channel & 0x0F)),
          ms2000::kModelId,
          FactsOf(kind).request,
          ms2000::kExclusiveEnd};
}

std::uint8_t AnswerFunction(DumpKind kind) { return FactsOf(kind).answer; }
std::size_t AnswerSize(DumpKind kind) { return FactsOf(kind).answerSize; }
const char* DumpKindName(DumpKind kind) { return FactsOf(kind).name; }

std::optional<DumpKind> KindOfAnswerFunction(std::uint8_t function) {
  for (const DumpKind kind : kAllDumpKinds) {
    if (AnswerFunction(kind) == function) return kind;
  }
  return std::nullopt;
}

const char* DumpKindWord(DumpKind kind) { return FactsOf(kind).word; }

std::optional<DumpKind> DumpKindOfWord(std::string_view word) {
  for (const DumpKind kind : kAllDumpKinds) {
    if (word == FactsOf(kind).word) return kind;
  }
  return std::nullopt;
}

std::chrono::milliseconds MidiTransferTime(std::size_t bytes) {
  return std::chrono::milliseconds((bytes * 10 * 1000 + 31249) / 31250);
}
