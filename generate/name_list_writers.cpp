// The name list writers.
#include "generate/name_list_writers.h"

#include "generate/name_text.h"

namespace {
constexpr int kPatchCount = static_cast<int>(CPatchBank::kPatchCount);
}  // namespace

void WriteNameListText(std::ostream& out, const CPatchBank& bank, const CRenderOptions& options) {
  const CSynthModel& synth = options.synth;
  for (int index = 0; index < kPatchCount; ++index) {
    out << synth.Label(index) << ' ' << bank.GetName(index) << '\n';
  }
}

void WriteNameListJson(std::ostream& out, const CPatchBank& bank, const CRenderOptions& options) {
  const CSynthModel& synth = options.synth;
  out << "[\n";
  for (int index = 0; index < kPatchCount; ++index) {
    out << "  {\"index\": " << index << ", \"label\": \"" << synth.Label(index)
        << "\", \"name\": " << JsonQuote(ExactName(bank.GetName(index)))
        << ", \"program_change\": " << synth.ProgramChange(index) << "}"
        << (index + 1 < kPatchCount ? ",\n" : "\n");
  }
  out << "]\n";
}

void WriteNameListCsv(std::ostream& out, const CPatchBank& bank, const CRenderOptions& options) {
  const CSynthModel& synth = options.synth;
  out << "index,label,name,program_change\r\n";
  for (int index = 0; index < kPatchCount; ++index) {
    out << index << ',' << synth.Label(index) << ',' << CsvQuote(ExactName(bank.GetName(index)))
        << ',' << synth.ProgramChange(index) << "\r\n";
  }
}
