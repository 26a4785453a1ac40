// The one generation function, behind the dialog's buttons and every writing command of the
// command line: check the paths, read the dump, render the format, write it, remember, report.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "generate/formats.h"
#include "generate/generation_host.h"
#include "generate/script_format.h"

// The output path that means standard output, where the caller has one.
inline constexpr char kStandardOutput[] = "-";

// Writes `content` to standard output unchanged; true when all of it got there.
using StandardOutputWriter = std::function<bool(std::string_view content)>;

struct CGenerationRequest {
  const CFormat* format = nullptr;  // required
  // render.sysexPath is the dump to read; the renderer gets it too (the Cubase script names it).
  CRenderOptions render;
  // Where the file goes, used exactly as given.
  std::string outPath;
  // Where "-" and every List format go; without it "-" is a file of that name, as in the dialog.
  StandardOutputWriter standardOutput = nullptr;
  // The dialog's memory: after a whole file was written, both paths are stored in the profile.
  bool rememberPaths = false;
  // Told which message of the file was read, once it was: "read the program dump (37163 bytes)
  // from track 1 of bank.mid".
  std::function<void(const std::string& text)> dumpRead = nullptr;
};

// Every outcome is reported through `host`: one warning, or on success the information text.
// True when the whole file was written. For a File format both paths must be given.
bool GeneratePatchNames(const CGenerationRequest& request, CGenerationHost& host);

// The dialog's buttons and menu: `format` for `synth` to `outPath`, remembering both paths.
bool GenerateFromDialog(const std::string& sysexPath, const std::string& outPath,
                        const CFormat& format, const CSynthModel& synth, CGenerationHost& host);
// The template's two buttons for the MS2000.
void GeneratePatchNameScript(const std::string& sysexPath, const std::string& scriptPath,
                             ScriptFormat format, CGenerationHost& host);
