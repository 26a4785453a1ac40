// Finds the MS2000 dumps among the System Exclusive messages of a MIDI byte stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// One exclusive whose header announces an MS2000 program dump, F0 up to its F7 (which is missing
// when another status byte or the end of the stream cut the message short).
struct CExclusive {
  std::vector<std::uint8_t> bytes;
  std::size_t track = 0;    // 1-based track of a MIDI file; 0 for a SysEx file
  std::size_t message = 0;  // 1-based among the exclusives of its stream
};

// Takes a stream in pieces, as a MIDI file's events hand it over. Realtime bytes (F8-FF) are
// skipped wherever they stand; any other status byte ends a message.
// Between the messages of a SysEx file only realtime bytes stand: anything else there, such as the
// status byte that cut a message short, shows that the rest is no SysEx, and Strayed() says so.
class CExclusiveScanner {
 public:
  CExclusiveScanner(std::size_t track, std::vector<CExclusive>& found)
      : track_(track), found_(found) {}

  void Feed(const std::uint8_t* data, std::size_t size);
  // Ends a message the stream left open.
  void Finish();
  bool Strayed() const { return strayed_; }

 private:
  void Close();

  std::size_t track_;
  std::vector<CExclusive>& found_;
  std::vector<std::uint8_t> current_;
  bool inMessage_ = false;
  bool candidate_ = false;
  bool strayed_ = false;
  std::size_t messages_ = 0;
};
