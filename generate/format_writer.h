// What every writer of a patch-name format takes: the stream, a loaded bank and the options.
#pragma once

#include <ostream>
#include <string>

#include "patchbank/patch_bank.h"
#include "patchbank/synth_model.h"

// What a format may take besides the bank.
struct CRenderOptions {
  std::string sysexPath;              // named exactly as given in the Cubase script's comment line
  CSynthModel synth = CSynthModel();  // whose labels, names and groups the file carries
  // The device the .midnam names in its Model element (--model); empty for the synth's model name.
  std::string midnamModel;
};

using FormatWriter = void (*)(std::ostream& out, const CPatchBank& bank,
                              const CRenderOptions& options);

// The bytes `writer` produces for `bank`, exactly as they go to disk.
std::string Render(FormatWriter writer, const CPatchBank& bank,
                   const CRenderOptions& options = CRenderOptions());
