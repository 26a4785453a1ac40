// The MS2000's dump requests and answers as they travel over MIDI.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

using MidiBytes = std::vector<std::uint8_t>;

enum class DumpKind {
  CurrentProgram,  // the program being edited: function 0x40
  Programs,        // the 128 programs: function 0x4C
  AllData,         // the programs and the global settings: function 0x50
};

// In the order the front ends offer them, the most wanted first.
inline constexpr DumpKind kDumpKinds[] = {DumpKind::Programs, DumpKind::CurrentProgram,
                                          DumpKind::AllData};

// The synth's answer to a request it cannot serve (data load error).
inline constexpr std::uint8_t kRefusalFunction = 0x24;

// F0 42 3g 58 ff F7 for MIDI channel `channel` (0-15) and the request function of `kind`.
MidiBytes DumpRequest(DumpKind kind, int channel);

std::uint8_t AnswerFunction(DumpKind kind);
// The dump's whole length, from its F0 to its F7.
std::size_t AnswerSize(DumpKind kind);
// The kind a dump with this function byte answers, if any.
std::optional<DumpKind> KindOfAnswerFunction(std::uint8_t function);
// "current program dump", "program dump" or "all data dump".
const char* DumpKindName(DumpKind kind);
// As receive's --kind takes it and the profile keeps it: "current", "programs" or "all".
const char* DumpKindOption(DumpKind kind);
std::optional<DumpKind> DumpKindOfOption(std::string_view option);

// How long `bytes` take on a MIDI cable: 31,250 baud, ten bits a byte.
std::chrono::milliseconds MidiTransferTime(std::size_t bytes);
