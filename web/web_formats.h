// The formats the page offers, each as a button, and the file each of them renders.
#pragma once

#include <cstddef>
#include <string>

#include "patchbank/patch_bank.h"

struct CWebFormat {
  const char* title;      // the button's text and accessible name
  const char* extension;  // appended to the dump's name without its own extension
  // The whole file; the Cubase script names `dumpName` in its comment line.
  std::string (*render)(const CPatchBank& bank, const std::string& dumpName);
};

std::size_t WebFormatCount();
// Index `index` of the formats, in the order the page shows them; null past the end.
const CWebFormat* WebFormatAt(std::size_t index);
