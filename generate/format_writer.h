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
  std::string midnamModel;            // the .midnam's Model; empty for the synth's own
};

using FormatWriter = void (*)(std::ostream& out, const CPatchBank& bank,
                              const CRenderOptions& options);

// The bytes `writer` produces for `bank`, exactly as they go to disk.
std::string Render(FormatWriter writer, const CPatchBank& bank,
                   const CRenderOptions& options = CRenderOptions());
