// The formats Quillmoth writes, one entry each. The command line's commands and help, the
// dialog's buttons and the tests' tables of formats are all made from this list, so a new format
// is one entry here and its writer.
//
// Rendering needs no file system: RenderFormat() turns a loaded bank into the file's bytes, as a
// front end that keeps files in memory wants. GeneratePatchNames() (generate_command.h) adds the
// paths, the dump reading, the safe write and the messages around it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "patchbank/patch_bank.h"
#include "patchbank/synth_model.h"

// What a format may take besides the bank.
struct CRenderOptions {
  std::string sysexPath;              // named exactly as given in the Cubase script's comment line
  CSynthModel synth = CSynthModel();  // whose labels, names and groups the file carries
  std::string midnamModel;            // the .midnam's Model; empty for the synth's own
};

using FormatRenderer = std::string (*)(const CPatchBank& bank, const CRenderOptions& options);

// Where a format goes: a file named by the user ("-" for standard output), or standard output
// as one of the choices of a list command (`names --format json`).
enum class FormatTarget { File, List };

struct CFormat {
  const char* name;       // unique: "cubase", ..., and for lists the --format value, "json"
  const char* command;    // the command that writes it: "cubase", or "names" for every list
  const char* writes;     // what it writes, as help texts say: "a Cubase patch-name script"
  const char* extension;  // the usual one, dot included
  FormatTarget target;
  bool inDialog;  // offered by one of the dialog's buttons
  FormatRenderer render;
};

// Every format, in the order help texts list them.
const std::vector<CFormat>& Formats();

// The format called `name`, or nullptr.
const CFormat* FindFormat(std::string_view name);

// The whole file, as the bytes that go to disk or standard output.
std::string RenderFormat(const CFormat& format, const CPatchBank& bank,
                         const CRenderOptions& options);
