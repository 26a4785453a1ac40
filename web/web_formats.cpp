// The page's formats, rendered by the same writers as quillmoth-cli's commands.
#include "web/web_formats.h"

#include "generate/bank_writer.h"
#include "generate/midnam_writer.h"
#include "generate/name_list_writers.h"
#include "generate/reabank_writer.h"
#include "generate/script_writers.h"

namespace {

template <BankWriter writer>
std::string Render(const CPatchBank& bank, const std::string& /*dumpName*/) {
  return RenderWith(writer, bank);
}

// The name list as text shares .txt with the Cubase script, so it gets a longer extension.
const CWebFormat kFormats[] = {
    {"Cubase", ".txt",
     [](const CPatchBank& bank, const std::string& dumpName) {
       return RenderScript(ScriptFormat::Cubase, bank, dumpName);
     }},
    {"Sonar", ".ins",
     [](const CPatchBank& bank, const std::string& dumpName) {
       return RenderScript(ScriptFormat::Sonar, bank, dumpName);
     }},
    {"REAPER", ".reabank", Render<WriteReaBank>},
    {"MIDNAM", ".midnam", Render<WriteMidnam>},
    {"Name list", ".names.txt", Render<WriteNameListText>},
    {"JSON", ".json", Render<WriteNameListJson>},
    {"CSV", ".csv", Render<WriteNameListCsv>},
};

}  // namespace

std::size_t WebFormatCount() { return std::size(kFormats); }

const CWebFormat* WebFormatAt(std::size_t index) {
  return index < WebFormatCount() ? &kFormats[index] : nullptr;
}
