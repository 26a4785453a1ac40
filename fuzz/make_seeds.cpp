// Writes the fuzzers' seed corpora, one folder per target: for the dump reader (from memory and
// from a file) each accepted kind, a few broken dumps and files of several messages, for the MIDI
// file search (and the file reader) a few MIDI files and an RMID, for the profile reader a few
// well-formed and damaged profiles.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/dump_builder.h"
#include "tests/support/midi_file_builder.h"

namespace {

const Bytes kInquiryReply = {0xF0, 0x7E, 0x00, 0x06, 0x02, 0x42, 0x58, 0x00,
                             0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0xF7};

Bytes WithTopBitsOnHighBytes() {
  // A data byte of 0x90 whose top bit is also set decodes to 0x10.
  Bytes dump = BuildDump(kFunctionCurrentProgram, {CPatch::Bytes{}});
  const Bytes group = {0x7F, 0x90, 0x80, 0xFF, 0x7F, 0x00, 0xF0, 0x81};
  std::copy(group.begin(), group.end(), dump.begin() + 5);
  return dump;
}

std::vector<std::pair<std::string, Bytes>> DumpSeeds() {
  Bytes programs = BuildDump(kFunctionPrograms);
  Bytes withTail = programs;
  withTail.insert(withTail.end(), {0xF0, 0x42, 0x30, 0x58, 0x40, 0x00, 0xF7});
  Bytes truncated(programs.begin(), programs.end() - 1);
  Bytes endsEarly = programs;
  endsEarly[1000] = 0xF7;
  Bytes unclosed = programs;
  unclosed.back() = 0x00;
  Bytes foreignFunction = programs;
  foreignFunction[4] = 0x51;
  Bytes allDataShortBlock = BuildDump(kFunctionAllData);
  allDataShortBlock.erase(allDataShortBlock.end() - 2);
  return {
      {"current-program.syx", BuildDump(kFunctionCurrentProgram)},
      {"programs.syx", programs},
      {"all-data.syx", BuildDump(kFunctionAllData)},
      {"programs-channel-16.syx", BuildDump(kFunctionPrograms, NumberedPatches(128), 15)},
      {"programs-with-tail.syx", withTail},
      {"high-data-bytes.syx", WithTopBitsOnHighBytes()},
      {"truncated.syx", truncated},
      {"ends-early.syx", endsEarly},
      {"unclosed.syx", unclosed},
      {"foreign-function.syx", foreignFunction},
      {"all-data-short-block.syx", allDataShortBlock},
      {"short-header.syx", {0xF0, 0x42, 0x30}},
      // Files that do not start with the dump, and are searched.
      {"inquiry-then-programs.syx", Concatenated({kInquiryReply, programs})},
      {"clock-inside.syx", Concatenated({{0xF8},
                                         Bytes(programs.begin(), programs.begin() + 900),
                                         {0xFE},
                                         Bytes(programs.begin() + 900, programs.end())})},
      {"two-current.syx",
       Concatenated({{0xFE},
                     BuildDump(kFunctionCurrentProgram),
                     BuildDump(kFunctionCurrentProgram, {MakePatchBytes("B")})})},
      {"global-then-cut.syx",
       Concatenated({{0xF0, 0x42, 0x30, 0x58, 0x51, 0x00, 0xF7}, truncated})},
  };
}

Bytes OneTrack(const std::vector<Bytes>& events) { return MidiFile(0, {TrackChunk(events)}); }

std::vector<std::pair<std::string, Bytes>> MidiFileSeeds() {
  const Bytes current = BuildDump(kFunctionCurrentProgram);
  const Bytes programs = BuildDump(kFunctionPrograms);
  const Bytes tempo = MetaEvent(0x51, {0x07, 0xA1, 0x20});
  const std::vector<Bytes> notes = {Event({0x90, 0x3C, 0x64}), Event({0x3C, 0x00}, 240),
                                    Event({0xC0, 0x05}), Event({0xE0, 0x00, 0x40})};
  std::vector<Bytes> split = ExclusiveEvents(current, 100);
  split.insert(split.begin() + 1, notes.begin(), notes.end());
  return {
      {"editor.prg", OneTrack(ExclusiveEvents(current))},
      {"meta-first.mid",
       OneTrack({tempo, MetaEvent(0x58, {4, 2, 24, 8}), ExclusiveEvents(current)[0]})},
      {"split.mid", MidiFile(1, {TrackChunk({tempo}), TrackChunk(split)})},
      {"escape.mid", OneTrack({EscapeEvent(Concatenated({{0xF8}, current}))})},
      {"programs.mid",
       MidiFile(1, {TrackChunk(notes), TrackChunk(ExclusiveEvents(programs, 4000))})},
      {"two-tracks.mid", MidiFile(1, {TrackChunk(ExclusiveEvents(current)),
                                      TrackChunk(ExclusiveEvents(BuildDump(
                                          kFunctionCurrentProgram, {MakePatchBytes("B")})))})},
      {"wrapped.rmi", RiffMidiFile(OneTrack(ExclusiveEvents(current)))},
      {"notes-only.mid", OneTrack(notes)},
  };
}

Bytes Text(std::string_view text) { return Bytes(text.begin(), text.end()); }

std::vector<std::pair<std::string, Bytes>> ProfileSeeds() {
  return {
      {"remembered.ini",
       Text("[quillmru]\nscript=/home/user/ms2000.txt\nsysex=/home/user/f.syx\n")},
      {"byte-order-mark.ini", Text("\xEF\xBB\xBF[quillmru]\r\nscript=C:\\Sonar\\ms2000.ins\r\n")},
      {"quoted.ini", Text("[quillmru]\nscript=\"  spaced ; \\\"q\\\" $HOME %APPDATA%  \"\n")},
      {"unterminated-section.ini", Text("[quillmru\nscript=x\n")},
      {"invalid-utf8.ini", Text("[quillmru]\nsysex=\xFF\xFE\xC3(\n")},
      {"nameless-entry.ini", Text("[quillmru]\n=value\n  = more\nscript\n")},
      {"repeated-section.ini", Text("[quillmru]\nscript=a\n[quillmru]\nsysex=b\n")},
      {"nested-groups.ini", Text("[quillmru/deeper]\nscript=a\n[/quillmru]\nsysex=b\n[]\n")},
  };
}

bool WriteSeeds(const std::filesystem::path& folder,
                const std::vector<std::pair<std::string, Bytes>>& seeds) {
  std::filesystem::create_directories(folder);
  for (const auto& [name, bytes] : seeds) {
    const std::filesystem::path path = folder / name;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    if (!file.flush()) {
      std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::vector<std::pair<std::string, Bytes>> fileSeeds = DumpSeeds();
  for (auto& seed : MidiFileSeeds()) fileSeeds.push_back(std::move(seed));
  return WriteSeeds(folder / "dump", DumpSeeds()) && WriteSeeds(folder / "file", fileSeeds) &&
                 WriteSeeds(folder / "midiFile", MidiFileSeeds()) &&
                 WriteSeeds(folder / "profile", ProfileSeeds())
             ? 0
             : 1;
}
