// Button names for the table's formats, and extensions that keep the downloads apart.
#include "web/web_formats.h"

#include <algorithm>
#include <string_view>

namespace {

// The names sequencer users know the formats by; a format added to the table later shows its
// own name until it is given one here.
std::string TitleOf(const CFormat& format) {
  const std::pair<std::string_view, const char*> titles[] = {
      {"cubase", "Cubase"},  {"sonar", "Sonar"}, {"reabank", "REAPER"}, {"midnam", "MIDNAM"},
      {"text", "Name list"}, {"json", "JSON"},   {"csv", "CSV"},
  };
  for (const auto& [name, title] : titles) {
    if (name == format.name) return title;
  }
  return format.name;
}

}  // namespace

std::vector<CPageFormat> PageFormats() {
  std::vector<CPageFormat> formats;
  for (const CFormat& format : Formats()) {
    std::string extension = format.extension;
    // The text list shares .txt with the Cubase script: downloaded side by side, the list would
    // otherwise replace the script or be renamed by the browser.
    const bool taken = std::any_of(formats.begin(), formats.end(), [&](const CPageFormat& page) {
      return page.extension == extension;
    });
    if (taken) extension = "." + std::string(format.command) + extension;
    formats.push_back({&format, TitleOf(format), extension});
  }
  return formats;
}
