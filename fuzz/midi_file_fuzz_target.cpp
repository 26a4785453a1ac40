// Fuzzes the search of MIDI files: every outcome is one of the reader's, a dump that loaded is one
// the file's tracks hold, and neither the RMID wrapper nor the way the bytes arrive changes it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "patchbank/patch_bank.h"
#include "tests/support/dump_builder.h"
#include "tests/support/midi_file_builder.h"

namespace {

void Require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property violated: %s\n", property);
  std::abort();
}

// One byte at a time through the interface, as a file is read.
class CByteByByte final : public CByteSource {
 public:
  explicit CByteByByte(const Bytes& bytes) : bytes_(bytes) {}
  bool ReadByte(std::uint8_t& byte) override {
    if (position_ == bytes_.size()) return false;
    byte = bytes_[position_++];
    return true;
  }

 private:
  const Bytes& bytes_;
  std::size_t position_ = 0;
};

bool Same(const CPatchBank& a, const CPatchBank& b) {
  if (std::strcmp(a.GetError(), b.GetError()) != 0) return false;
  const CDumpOrigin& x = a.GetOrigin();
  const CDumpOrigin& y = b.GetOrigin();
  if (x.function != y.function || x.size != y.size || x.track != y.track) return false;
  for (int i = 0; i < static_cast<int>(CPatchBank::kPatchCount); ++i) {
    if (a.GetPatch(i) != b.GetPatch(i)) return false;
  }
  return true;
}

std::size_t TrackTags(const Bytes& file) {
  std::size_t count = 0;
  for (std::size_t i = 0; i + 4 <= file.size(); ++i) count += std::memcmp(&file[i], "MTrk", 4) == 0;
  return count;
}

std::size_t DumpSize(std::uint8_t function) {
  return function == ms2000::kCurrentProgramDump ? ms2000::kCurrentProgramDumpSize
         : function == ms2000::kProgramDump      ? ms2000::kProgramDumpSize
         : function == ms2000::kAllDataDump      ? ms2000::kAllDataDumpSize
                                                 : 0;
}

// A bank that holds a dump already, so that a refusal which must leave the patches shows it.
const CPatchBank& Before() {
  static const CPatchBank bank = BankOf({MakePatchBytes("Before", 9)});
  return bank;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Every input is a MIDI file's header tag and what follows it, so no run is spent finding it.
  Bytes file = {'M', 'T', 'h', 'd'};
  const bool tagged = size >= 4 && std::memcmp(data, file.data(), 4) == 0;
  file.insert(tagged ? file.begin() : file.end(), data, data + size);
  if (tagged) file.resize(size);

  CPatchBank bank = Before();
  const bool loaded = bank.LoadSysEx(file.data(), file.size());
  Require(std::memchr(bank.GetError(), '\0', CPatchBank::kErrorSize) != nullptr,
          "the error text is terminated");
  const std::string error = bank.GetError();
  if (loaded) {
    const CDumpOrigin& origin = bank.GetOrigin();
    Require(error.empty(), "a success leaves the error text");
    Require(origin.size != 0 && origin.size == DumpSize(origin.function),
            "the dump read is a whole MS2000 dump");
    Require(origin.track >= 1 && origin.track <= TrackTags(file), "the dump is in a track");
  } else {
    Require(error == kSysExNotValid || error == kSysExCorrupt || error == kSysExTwoDumps,
            "a refusal is one of the reader's reasons");
    const CPatchBank& expected = error == kSysExCorrupt ? CPatchBank() : Before();
    for (int i = 0; i < static_cast<int>(CPatchBank::kPatchCount); ++i) {
      Require(bank.GetPatch(i) == expected.GetPatch(i),
              "a corrupt dump empties the patches, any other refusal leaves them");
    }
  }

  CPatchBank wrapped = Before();
  const Bytes riff = RiffMidiFile(file);
  Require(wrapped.LoadSysEx(riff.data(), riff.size()) == loaded && Same(wrapped, bank),
          "an RMID wrapper changes nothing");
  CPatchBank streamed = Before();
  CByteByByte source(file);
  Require(streamed.LoadSysEx(source) == loaded && Same(streamed, bank),
          "a byte source reads as memory does");
  return 0;
}
