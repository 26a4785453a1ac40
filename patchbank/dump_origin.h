// Which message of a file the reader took its programs from, and how that is said.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct CDumpOrigin {
  std::uint8_t function = 0;  // the dump's function code; 0 before any load succeeded
  std::size_t size = 0;       // the dump's bytes, F0 to F7
  std::size_t track = 0;      // 1-based track of a MIDI file; 0 for a SysEx file
  // 1-based exclusive of a SysEx file that was searched; 0 when the file starts with the dump.
  std::size_t message = 0;
};

// "read the program dump (37163 bytes) from track 1 of bank.mid"; `fileName` as it is to be shown.
// Empty before any load succeeded.
std::string DescribeDumpOrigin(const CDumpOrigin& origin, const std::string& fileName);
