// The Cubase patch-name script and the Sonar instrument definition for a loaded bank.
#pragma once

#include <ostream>

#include "generate/format_writer.h"

// The options' sysexPath is named in the script's comment line exactly as given (on Windows in
// the ANSI code page, see system_code_page.h).
void WriteCubaseScript(std::ostream& out, const CPatchBank& bank, const CRenderOptions& options);
void WriteSonarScript(std::ostream& out, const CPatchBank& bank, const CRenderOptions& options);
