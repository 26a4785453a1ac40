// The command behind the generate buttons: read the dump, write the file, remember, report.
#pragma once

#include <string>

#include "generate/generation_host.h"
#include "generate/script_format.h"
#include "patchbank/synth_model.h"

// Both paths are used exactly as typed. Every outcome is reported through `host`; the paths are
// remembered only after the file was written whole.
void GeneratePatchNameScript(const std::string& sysexPath, const std::string& scriptPath,
                             ScriptFormat format, CGenerationHost& host,
                             const CSynthModel& synth = CSynthModel());
