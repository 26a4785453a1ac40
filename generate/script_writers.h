// The Cubase patch-name script and the Sonar instrument definition for a loaded bank.
#pragma once

#include <ostream>
#include <string>

#include "generate/script_format.h"
#include "patchbank/patch_bank.h"
#include "patchbank/synth_model.h"

// `sysexPath` is named in the script's comment line exactly as given (on Windows in the ANSI
// code page, see system_code_page.h).
void WriteCubaseScript(std::ostream& out, const CPatchBank& bank, const std::string& sysexPath,
                       const CSynthModel& synth = CSynthModel());
void WriteSonarScript(std::ostream& out, const CPatchBank& bank,
                      const CSynthModel& synth = CSynthModel());

// The whole file for `format`, as the bytes that go to disk.
std::string RenderScript(ScriptFormat format, const CPatchBank& bank, const std::string& sysexPath,
                         const CSynthModel& synth = CSynthModel());
