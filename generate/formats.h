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

#include "generate/format_writer.h"

// Where a format goes: a file named by the user ("-" for standard output), or standard output
// as one of the choices of a list command (`names --format json`).
enum class FormatTarget { File, List };

struct CFormat {
  const char* name;       // unique: "cubase", ..., and for lists the --format value, "json"
  const char* command;    // the command that writes it: "cubase", or "names" for every list
  const char* title;      // as buttons and menus name it: "Cubase", "Name list"
  const char* writes;     // what it writes, as help texts say: "a Cubase patch-name script"
  const char* extension;  // the usual one, dot included
  const char* filter;     // its file chooser filter's name: "Text Files"
  FormatTarget target;
  bool inDialog;    // offered by one of the dialog's buttons
  bool takesModel;  // takes --model, the device name the file gives (CRenderOptions::midnamModel)
  FormatWriter write;
};

// Every format, in the order help texts list them.
const std::vector<CFormat>& Formats();

// The format called `name`, or nullptr.
const CFormat* FindFormat(std::string_view name);

// The whole file, as the bytes that go to disk or standard output.
std::string RenderFormat(const CFormat& format, const CPatchBank& bank,
                         const CRenderOptions& options);
