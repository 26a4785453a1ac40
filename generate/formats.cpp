// The table of formats.
#include "generate/formats.h"

#include "generate/midnam_writer.h"
#include "generate/name_list_writers.h"
#include "generate/reabank_writer.h"
#include "generate/script_writers.h"

const std::vector<CFormat>& Formats() {
  using Target = FormatTarget;
  static const std::vector<CFormat> formats = {
      {"cubase", "cubase", "Cubase", "a Cubase patch-name script", ".txt", "Text Files",
       Target::File, true, false, WriteCubaseScript},
      {"sonar", "sonar", "Sonar", "a Sonar instrument definition", ".ins", "INS Files",
       Target::File, true, false, WriteSonarScript},
      {"reabank", "reabank", "REAPER", "a REAPER bank/program file", ".reabank",
       "REAPER Bank Files", Target::File, false, false, WriteReaBank},
      {"midnam", "midnam", "MIDNAM", "a MIDI Name Document", ".midnam", "MIDNAM Files",
       Target::File, false, true, WriteMidnam},
      {"text", "names", "Name list", "LABEL NAME lines", ".txt", "Text Files", Target::List, false,
       false, WriteNameListText},
      {"json", "names", "JSON", "a JSON array", ".json", "JSON Files", Target::List, false, false,
       WriteNameListJson},
      {"csv", "names", "CSV", "CSV with a header row", ".csv", "CSV Files", Target::List, false,
       false, WriteNameListCsv},
  };
  return formats;
}

const CFormat* FindFormat(std::string_view name) {
  for (const CFormat& format : Formats()) {
    if (name == format.name) return &format;
  }
  return nullptr;
}

std::string RenderFormat(const CFormat& format, const CPatchBank& bank,
                         const CRenderOptions& options) {
  return Render(format.write, bank, options);
}
