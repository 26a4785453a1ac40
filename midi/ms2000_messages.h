// The MS2000's dump requests and answers as they travel over MIDI.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

using MidiBytes = std::vector<std::uint8_t>;

// In the order of ms2000::kDumpKinds, which holds their words, names and bytes.
enum class DumpKind {
  Programs,        // the 128 programs: function 0x4C
  CurrentProgram,  // the program being edited: function 0x40
  AllData,         // the programs and the global settings: function 0x50
};
inline constexpr DumpKind kAllDumpKinds[] = {DumpKind::Programs, DumpKind::CurrentProgram,
                                             DumpKind::AllData};

// F0 42 3g 58 ff F7 for MIDI channel `channel` (0-15) and the request function of `kind`.
MidiBytes DumpRequest(DumpKind kind, int channel);

std::uint8_t AnswerFunction(DumpKind kind);
// The dump's whole length, from its F0 to its F7.
std::size_t AnswerSize(DumpKind kind);
// The kind a dump with this function byte answers, if any.
std::optional<DumpKind> KindOfAnswerFunction(std::uint8_t function);
// "current program dump", "program dump" or "all data dump".
const char* DumpKindName(DumpKind kind);
// The kind `--kind` and the page call `word` ("programs", "current", "all"), if any.
std::optional<DumpKind> DumpKindOfWord(std::string_view word);
const char* DumpKindWord(DumpKind kind);

// How long `bytes` take on a MIDI cable: 31,250 baud, ten bits a byte.
std::chrono::milliseconds MidiTransferTime(std::size_t bytes);
