// CR LF line output.
#include "line_writer.h"

CLineWriter& CLineWriter::Line(std::string_view text) {
  Put(text);
  out_.write("\r\n", 2);
  return *this;
}

void CLineWriter::Put(std::string_view text) {
  for (auto lineFeed = text.find('\n'); lineFeed != std::string_view::npos;
       lineFeed = text.find('\n')) {
    out_.write(text.data(), static_cast<std::streamsize>(lineFeed));
    out_.write("\r\n", 2);
    text.remove_prefix(lineFeed + 1);
  }
  out_.write(text.data(), static_cast<std::streamsize>(text.size()));
}
