// Where a command's output goes, and the common run of the file-writing commands.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "generate/generation_host.h"
#include "patchbank/patch_bank.h"

// The output path that means standard output.
inline constexpr char kStandardOutput[] = "-";

// Writes `content` to standard output unchanged (no CR LF translation on Windows); true when all of
// it got there.
bool WriteStandardOutput(std::string_view content);

// Writes `content` to `path` through the safe writer, or to standard output for "-". A failure is
// reported through `host` with the dialog's texts; true when everything was written.
bool DeliverOutput(const std::string& path, std::string_view content, CGenerationHost& host);

using BankRenderer = std::function<std::string(const CPatchBank& bank)>;

// What the generate buttons do, for any format: both paths given, the dump read, the file
// written whole. Returns the exit status; warnings go to stderr.
int RunWriterCommand(const std::string& sysexPath, const std::string& outPath,
                     const BankRenderer& render);
