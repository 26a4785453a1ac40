// Fuzzes the dump reader as a user runs it: from a file on disk and through a stream, then names
// every patch. Whatever the reader makes of the bytes (a dump, a file of messages, a MIDI file),
// both ways must agree with the reading from memory, where the dump came from included, and every
// name must be the patch's own.
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "patchbank/patch_bank.h"
#include "tests/support/dump_builder.h"

namespace {

namespace fs = std::filesystem;

void Require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property violated: %s\n", property);
  std::abort();
}

// One file, rewritten with each input and removed when the fuzzer ends.
class CInputFile {
 public:
  CInputFile()
      : folder_(fs::temp_directory_path() /
                ("quillmoth-file-fuzz-" + std::to_string(std::random_device()()))) {
    fs::create_directories(folder_);
  }
  CInputFile(const CInputFile&) = delete;
  CInputFile& operator=(const CInputFile&) = delete;
  ~CInputFile() {
    std::error_code error;
    fs::remove_all(folder_, error);
  }
  std::string Write(const std::uint8_t* data, std::size_t size) const {
    const fs::path path = folder_ / "input.syx";
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Require(static_cast<bool>(file.flush()), "the input file is written");
    return path.string();
  }
  std::string Folder() const { return folder_.string(); }

 private:
  fs::path folder_;
};

bool SameBanks(const CPatchBank& a, const CPatchBank& b) {
  if (std::strcmp(a.GetError(), b.GetError()) != 0) return false;
  const CDumpOrigin& x = a.GetOrigin();
  const CDumpOrigin& y = b.GetOrigin();
  if (x.function != y.function || x.size != y.size || x.track != y.track ||
      x.message != y.message) {
    return false;
  }
  for (int i = 0; i < static_cast<int>(CPatchBank::kPatchCount); ++i) {
    if (a.GetPatch(i) != b.GetPatch(i)) return false;
  }
  return true;
}

// A bank that already holds a dump, so that a load which leaves patches alone shows it.
const CPatchBank& Before() {
  static const CPatchBank bank = [] {
    CPatchBank loaded;
    const Bytes dump = BuildDump(kFunctionPrograms);
    Require(loaded.LoadSysEx(dump.data(), dump.size()), "the reference dump loads");
    return loaded;
  }();
  return bank;
}

// The name's bytes up to its first zero, at most the patch's whole name; out-of-range indexes
// name patch 0.
void CheckNames(const CPatchBank& bank) {
  for (const int index : {INT_MIN, -1, 0, 1, 63, 127, 128, 129, INT_MAX}) {
    const std::string name = bank.GetName(index);
    const bool inRange = index >= 0 && index < static_cast<int>(CPatchBank::kPatchCount);
    const CPatch::Bytes& bytes = bank.GetPatch(inRange ? index : 0).GetBytes();
    const auto end = std::find(bytes.begin(), bytes.begin() + CPatch::kNameLength, 0);
    Require(name == std::string(bytes.begin(), end), "a name is its patch's bytes to a zero");
    if (!inRange) Require(name == bank.GetName(0), "an index out of range names patch 0");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const CInputFile input;
  CPatchBank fromMemory = Before();
  const bool loaded = fromMemory.LoadSysEx(data, size);

  CPatchBank fromFile = Before();
  Require(fromFile.LoadSysEx(input.Write(data, size)) == loaded && SameBanks(fromFile, fromMemory),
          "a file reads as the same bytes in memory do");

  std::stringstream stream(std::string(reinterpret_cast<const char*>(data), size));
  CStreamSource source(*stream.rdbuf());
  CPatchBank fromStream = Before();
  Require(fromStream.LoadSysEx(source) == loaded && SameBanks(fromStream, fromMemory),
          "a stream reads as the same bytes in memory do");
  CheckNames(fromFile);

  // No file by that name, or a folder in its place, is "not found" and changes no patch.
  for (const std::string& path : {input.Folder(), input.Folder() + "/missing.syx"}) {
    CPatchBank missing = fromFile;
    Require(!missing.LoadSysEx(path) && std::strcmp(missing.GetError(), kSysExNotFound) == 0,
            "a folder or a missing file is not found");
    for (int i = 0; i < static_cast<int>(CPatchBank::kPatchCount); ++i) {
      Require(missing.GetPatch(i) == fromFile.GetPatch(i), "not found leaves the patches");
    }
  }
  return 0;
}
