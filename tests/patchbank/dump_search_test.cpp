// Dumps inside other files: MIDI files (.mid, .prg, RMID) and SysEx files of several messages.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "patchbank/patch_bank.h"
#include "tests/support/dump_builder.h"
#include "tests/support/midi_file_builder.h"
#include "tests/support/test_files.h"

namespace {

const auto kPatches = NumberedPatches(128);
const Bytes kDump = BuildDump(kFunctionPrograms, kPatches);
const Bytes kAllData = BuildDump(kFunctionAllData, kPatches);
const std::vector<CPatch::Bytes> kOne = {MakePatchBytes("Solo Lead", 7)};
const Bytes kCurrent = BuildDump(kFunctionCurrentProgram, kOne);
// The same programs, one renamed: a different dump.
const Bytes kOtherDump = [] {
  auto patches = kPatches;
  patches[100] = MakePatchBytes("Renamed", 1);
  return BuildDump(kFunctionPrograms, patches);
}();
const Bytes kInquiryReply = {0xF0, 0x7E, 0x00, 0x06, 0x02, 0x42, 0x58, 0x00,
                             0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0xF7};
// The synth's global dump (function 0x51): 235 bytes, no programs in it.
const Bytes kGlobalDump = [] {
  Bytes dump = {0xF0, 0x42, 0x30, 0x58, 0x51};
  dump.insert(dump.end(), 229, 0x01);
  dump.push_back(0xF7);
  return dump;
}();

Bytes Cut(const Bytes& dump, std::size_t size) {
  return Bytes(dump.begin(), dump.begin() + static_cast<std::ptrdiff_t>(size));
}

// `dump` with a realtime byte after every `every` bytes, F8 and FE in turn.
Bytes WithRealtime(const Bytes& dump, std::size_t every) {
  Bytes out = {0xFE};
  for (std::size_t i = 0; i < dump.size(); ++i) {
    out.push_back(dump[i]);
    if (i % every == every - 1) out.push_back(i / every % 2 ? 0xFE : 0xF8);
  }
  return out;
}

Bytes OneTrack(const std::vector<Bytes>& events) { return MidiFile(0, {TrackChunk(events)}); }

// The events of a track ahead of its dump, as sequencers write them: tempo, time signature.
std::vector<Bytes> WithMetaBefore(const std::vector<Bytes>& dumpEvents) {
  std::vector<Bytes> events = {MetaEvent(0x51, {0x07, 0xA1, 0x20}),
                               MetaEvent(0x58, {0x04, 0x02, 0x18, 0x08})};
  events.insert(events.end(), dumpEvents.begin(), dumpEvents.end());
  return events;
}

// Notes in running status and a one-byte program change, which a walk must step over exactly.
const std::vector<Bytes> kNotes = {Event({0x90, 0x3C, 0x64}), Event({0x3C, 0x00}, 240),
                                   Event({0xC0, 0x05}), Event({0x3E, 0x64}),
                                   Event({0xB0, 0x07, 0x64})};

std::vector<Bytes> NotesThen(const std::vector<Bytes>& dumpEvents) {
  std::vector<Bytes> events = kNotes;
  events.insert(events.end(), dumpEvents.begin(), dumpEvents.end());
  return events;
}

Bytes TwoTrackFile(const Bytes& first, const Bytes& second) {
  return MidiFile(1, {TrackChunk(ExclusiveEvents(first)), TrackChunk(ExclusiveEvents(second))});
}

enum class Outcome { Programs, CurrentProgram, AllData, NotValid, Corrupt, TwoDumps };

struct Case {
  const char* name;
  Bytes file;
  Outcome outcome;
  std::size_t track = 0;
  std::size_t message = 0;
};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      // MIDI files
      {"format 0, meta events before the dump", OneTrack(WithMetaBefore(ExclusiveEvents(kDump))),
       Outcome::Programs, 1},
      {"format 1, the dump in the third track after running status, split into F0 + F7 packets",
       MidiFile(1, {TrackChunk({MetaEvent(0x51, {0x07, 0xA1, 0x20})}), TrackChunk(kNotes),
                    TrackChunk(NotesThen(ExclusiveEvents(kDump, 1000)))}),
       Outcome::Programs, 3},
      {"the editor's .prg: one current-program dump at delta 0",
       OneTrack(ExclusiveEvents(kCurrent)), Outcome::CurrentProgram, 1},
      {"an all-data dump in packets of one byte", OneTrack(ExclusiveEvents(kAllData, 1)),
       Outcome::AllData, 1},
      {"the dump sent whole in an F7 escape event", OneTrack({EscapeEvent(kDump)}),
       Outcome::Programs, 1},
      {"RIFF RMID", RiffMidiFile(OneTrack(WithMetaBefore(ExclusiveEvents(kDump)))),
       Outcome::Programs, 1},
      {"a track chunk whose length runs past the file",
       [] {
         Bytes file = OneTrack(ExclusiveEvents(kDump));
         file[14 + 4] = 0x7F;  // the MTrk length's top byte
         return file;
       }(),
       Outcome::Programs, 1},
      {"an inquiry reply, then the dump, in one track",
       OneTrack({ExclusiveEvents(kInquiryReply)[0], ExclusiveEvents(kDump)[0]}), Outcome::Programs,
       1},
      {"two tracks with the same dump", TwoTrackFile(kDump, kDump), Outcome::Programs, 1},
      {"two tracks with different dumps", TwoTrackFile(kDump, kOtherDump), Outcome::TwoDumps},
      {"notes only", MidiFile(1, {TrackChunk(kNotes)}), Outcome::NotValid},
      {"a header chunk alone", Cut(OneTrack({}), 14), Outcome::NotValid},
      {"the file cut inside the dump", Cut(OneTrack(ExclusiveEvents(kDump)), 20000),
       Outcome::Corrupt},
      {"the dump's continuation packet missing", OneTrack({ExclusiveEvents(kDump, 1000)[0]}),
       Outcome::Corrupt},
      {"RMID without a data chunk", Cut(RiffMidiFile(OneTrack({})), 22), Outcome::NotValid},
      // SysEx files of several messages
      {"inquiry reply, then the dump", Concatenated({kInquiryReply, kDump}), Outcome::Programs, 0,
       2},
      {"global dump, then the dump", Concatenated({kGlobalDump, kDump}), Outcome::Programs, 0, 2},
      {"clock and active sensing inside the dump", WithRealtime(kDump, 1000), Outcome::Programs, 0,
       1},
      {"a current-program dump, then the all-data dump",
       Concatenated({kInquiryReply, kCurrent, kAllData}), Outcome::AllData, 0, 3},
      {"a current-program dump alone after the reply", Concatenated({kInquiryReply, kCurrent}),
       Outcome::CurrentProgram, 0, 2},
      {"two different program dumps", Concatenated({kInquiryReply, kDump, kOtherDump}),
       Outcome::TwoDumps},
      {"the same dump twice, once as all-data", Concatenated({kGlobalDump, kDump, kAllData}),
       Outcome::Programs, 0, 2},
      {"a cut dump, then a whole one", Concatenated({kInquiryReply, Cut(kDump, 5000), kDump}),
       Outcome::Programs, 0, 3},
      {"a cut dump alone", Concatenated({kInquiryReply, Cut(kDump, 5000)}), Outcome::Corrupt},
      {"a note inside the dump",
       Concatenated({kInquiryReply,
                     Cut(kDump, 5000),
                     {0x90, 0x3C, 0x64},
                     Bytes(kDump.begin() + 5000, kDump.end())}),
       Outcome::Corrupt},
      {"the global dump alone", kGlobalDump, Outcome::NotValid},
      {"no exclusive at all", {0x90, 0x3C, 0x64, 0xF7, 0x42}, Outcome::NotValid},
      // A file that starts with the dump is that dump, whatever follows it.
      {"a dump, then a different one", Concatenated({kDump, kOtherDump}), Outcome::Programs},
      {"a cut dump, then a whole one, at the start", Concatenated({Cut(kDump, 5000), kDump}),
       Outcome::Corrupt},
  };
  return cases;
}

TEST(DumpSearch, FindsTheDumpInMidiFilesAndAmongMessages) {
  const std::vector<CPatch::Bytes> before = {
      MakePatchBytes("Before", 3)};  // so that a refusal shows it left the patches alone
  for (const Case& test : Cases()) {
    SCOPED_TRACE(test.name);
    CPatchBank bank = BankOf(before);
    const bool loaded = bank.LoadSysEx(test.file.data(), test.file.size());
    const bool success = test.outcome == Outcome::Programs ||
                         test.outcome == Outcome::CurrentProgram ||
                         test.outcome == Outcome::AllData;
    ASSERT_EQ(loaded, success) << bank.GetError();
    if (!success) {
      const char* reason = test.outcome == Outcome::NotValid  ? kSysExNotValid
                           : test.outcome == Outcome::Corrupt ? kSysExCorrupt
                                                              : kSysExTwoDumps;
      EXPECT_STREQ(bank.GetError(), reason);
      for (int i = 0; i < 128; ++i) {
        const CPatch expected = test.outcome == Outcome::Corrupt ? CPatch()
                                : i == 0                         ? CPatch(before[0])
                                                                 : CPatch();
        ASSERT_EQ(bank.GetPatch(i), expected) << "patch " << i;
      }
      continue;
    }
    EXPECT_STREQ(bank.GetError(), "");
    const bool one = test.outcome == Outcome::CurrentProgram;
    for (int i = 0; i < 128; ++i) {
      const CPatch expected = one ? (i == 0 ? CPatch(kOne[0]) : CPatch()) : CPatch(kPatches[i]);
      ASSERT_EQ(bank.GetPatch(i), expected) << "patch " << i;
    }
    const CDumpOrigin& origin = bank.GetOrigin();
    const Bytes& dump = one ? kCurrent : test.outcome == Outcome::AllData ? kAllData : kDump;
    EXPECT_EQ(origin.function, dump[4]);
    EXPECT_EQ(origin.size, dump.size());
    EXPECT_EQ(origin.track, test.track);
    EXPECT_EQ(origin.message, test.message);
  }
}

TEST(DumpSearch, ReadsAMidiFileFromDisk) {
  const CTempFolder folder;
  const std::string path = folder.File("bank.mid");
  WriteFile(path, AsText(MidiFile(1, {TrackChunk(kNotes), TrackChunk(ExclusiveEvents(kDump))})));
  CPatchBank bank;
  ASSERT_TRUE(bank.LoadSysEx(path)) << bank.GetError();
  EXPECT_EQ(bank.GetName(127), "Patch 127   ");
  EXPECT_EQ(DescribeDumpOrigin(bank.GetOrigin(), "bank.mid"),
            "read the program dump (37163 bytes) from track 2 of bank.mid");
}

TEST(DumpSearch, SaysWhichDumpWasRead) {
  struct Said {
    CDumpOrigin origin;
    const char* text;
  };
  for (const Said& said : {
           Said{{0x4C, 37163, 1, 0}, "read the program dump (37163 bytes) from track 1 of x.mid"},
           Said{{0x40, 297, 0, 2},
                "read the current program dump (297 bytes) from message 2 of x.mid"},
           Said{{0x50, 37392, 0, 0}, "read the all data dump (37392 bytes) from x.mid"},
       }) {
    EXPECT_EQ(DescribeDumpOrigin(said.origin, "x.mid"), said.text);
  }
  EXPECT_EQ(DescribeDumpOrigin(CDumpOrigin(), "x.mid"), "");  // before anything was read
  // A dump at the start of its file says so too, with its size as the synth sends it.
  for (const Bytes& dump : {kCurrent, kDump, kAllData}) {
    CPatchBank bank;
    ASSERT_TRUE(bank.LoadSysEx(dump.data(), dump.size()));
    EXPECT_EQ(bank.GetOrigin().function, dump[4]);
    EXPECT_EQ(bank.GetOrigin().size, dump.size());
    EXPECT_EQ(bank.GetOrigin().track + bank.GetOrigin().message, 0u);
  }
}

}  // namespace
