// The formats as the page offers them: every entry of the table of formats, in its order, as a
// button with the format's usual name, downloading a file named after the dump.
#pragma once

#include <string>
#include <vector>

#include "generate/formats.h"

struct CPageFormat {
  const CFormat* format;
  std::string title;      // the button's text and accessible name
  std::string extension;  // put in place of the dump's own
};

std::vector<CPageFormat> PageFormats();
