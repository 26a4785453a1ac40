// Request and answer bytes of the MS2000's program dumps.
#include "midi/ms2000_messages.h"

namespace {

struct CKindBytes {
  std::uint8_t request;
  std::uint8_t answer;
  std::size_t answerSize;
  const char* name;
};

const CKindBytes& BytesOf(DumpKind kind) {
  static const CKindBytes kinds[] = {
      {0x10, 0x40, 297, "current program dump"},
      {0x1C, 0x4C, 37163, "program dump"},
      {0x0F, 0x50, 37392, "all data dump"},
  };
  return kinds[static_cast<int>(kind)];
}

}  // namespace

MidiBytes DumpRequest(DumpKind kind, int channel) {
  return {
      0xF0, 0x42, static_cast<std::uint8_t>(0x30 | (channel & 0x0F)), 0x58, BytesOf(kind).request,
      0xF7};
}

std::uint8_t AnswerFunction(DumpKind kind) { return BytesOf(kind).answer; }
std::size_t AnswerSize(DumpKind kind) { return BytesOf(kind).answerSize; }
const char* DumpKindName(DumpKind kind) { return BytesOf(kind).name; }

std::optional<DumpKind> KindOfAnswerFunction(std::uint8_t function) {
  for (const DumpKind kind : {DumpKind::CurrentProgram, DumpKind::Programs, DumpKind::AllData}) {
    if (AnswerFunction(kind) == function) return kind;
  }
  return std::nullopt;
}

std::chrono::milliseconds MidiTransferTime(std::size_t bytes) {
  return std::chrono::milliseconds((bytes * 10 * 1000 + 31249) / 31250);
}
