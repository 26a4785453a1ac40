// The 128 names as lists: plain text for reading or pasting, JSON and CSV for other tools.
#pragma once

#include <ostream>

#include "generate/format_writer.h"

// "LABEL NAME" lines with the 12 name bytes as stored, padding included.
void WriteNameListText(std::ostream& out, const CPatchBank& bank, const CRenderOptions& options);
// An array of {index, label, name, program_change} objects.
void WriteNameListJson(std::ostream& out, const CPatchBank& bank, const CRenderOptions& options);
// A header row, then one record per program; CR LF line ends as RFC 4180 has them.
void WriteNameListCsv(std::ostream& out, const CPatchBank& bank, const CRenderOptions& options);
