// Writes lines ended by CR LF, as the sequencers' Windows readers expect, on every platform.
#pragma once

#include <ostream>
#include <string_view>

class CLineWriter {
 public:
  explicit CLineWriter(std::ostream& out) : out_(out) {}

  // A line-feed byte inside the text becomes CR LF too, as a Windows text-mode file would store it.
  CLineWriter& Line(std::string_view text = {});
  template <typename... Parts>
  CLineWriter& Line(std::string_view first, const Parts&... rest) {
    Put(first);
    (Put(rest), ...);
    return Line();
  }

 private:
  void Put(std::string_view text);

  std::ostream& out_;
};
