// The table of formats.
#include "generate/formats.h"

#include "generate/bank_writer.h"
#include "generate/midnam_writer.h"
#include "generate/name_list_writers.h"
#include "generate/reabank_writer.h"
#include "generate/script_writers.h"

namespace {

// Writers that need nothing but the bank and the synth.
template <BankWriter writer>
std::string Render(const CPatchBank& bank, const CRenderOptions& options) {
  return RenderWith(writer, bank, options.synth);
}

std::string RenderCubase(const CPatchBank& bank, const CRenderOptions& options) {
  return RenderScript(ScriptFormat::Cubase, bank, options.sysexPath, options.synth);
}

std::string RenderSonar(const CPatchBank& bank, const CRenderOptions& options) {
  return RenderScript(ScriptFormat::Sonar, bank, options.sysexPath, options.synth);
}

std::string RenderMidnamFile(const CPatchBank& bank, const CRenderOptions& options) {
  return RenderMidnam(bank, options.synth, options.midnamModel);
}

}  // namespace

const std::vector<CFormat>& Formats() {
  using Target = FormatTarget;
  static const std::vector<CFormat> formats = {
      {"cubase", "cubase", "a Cubase patch-name script", ".txt", Target::File, true, RenderCubase},
      {"sonar", "sonar", "a Sonar instrument definition", ".ins", Target::File, true, RenderSonar},
      {"reabank", "reabank", "a REAPER bank/program file", ".reabank", Target::File, false,
       Render<WriteReaBank>},
      {"midnam", "midnam", "a MIDI Name Document", ".midnam", Target::File, false,
       RenderMidnamFile},
      {"text", "names", "LABEL NAME lines", ".txt", Target::List, false, Render<WriteNameListText>},
      {"json", "names", "a JSON array", ".json", Target::List, false, Render<WriteNameListJson>},
      {"csv", "names", "CSV with a header row", ".csv", Target::List, false,
       Render<WriteNameListCsv>},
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
  return format.render(bank, options);
}
