// Button names for the table's formats, and extensions that keep the downloads apart.
#include "web/web_formats.h"

#include <algorithm>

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
    formats.push_back({&format, format.title, extension});
  }
  return formats;
}
