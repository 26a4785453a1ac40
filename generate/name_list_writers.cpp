// The name list writers.
#include "generate/name_list_writers.h"

#include "generate/name_text.h"
#include "generate/patch_label.h"

namespace {
constexpr int kPatchCount = static_cast<int>(CPatchBank::kPatchCount);
}  // namespace

void WriteNameListText(std::ostream& out, const CPatchBank& bank) {
  for (int index = 0; index < kPatchCount; ++index) {
    out << PatchLabel(index) << ' ' << bank.GetName(index) << '\n';
  }
}

void WriteNameListJson(std::ostream& out, const CPatchBank& bank) {
  out << "[\n";
  for (int index = 0; index < kPatchCount; ++index) {
    out << "  {\"index\": " << index << ", \"label\": \"" << PatchLabel(index)
        << "\", \"name\": " << JsonQuote(ExactName(bank.GetName(index)))
        << ", \"program_change\": " << index << "}" << (index + 1 < kPatchCount ? ",\n" : "\n");
  }
  out << "]\n";
}

void WriteNameListCsv(std::ostream& out, const CPatchBank& bank) {
  out << "index,label,name,program_change\r\n";
  for (int index = 0; index < kPatchCount; ++index) {
    out << index << ',' << PatchLabel(index) << ',' << CsvQuote(ExactName(bank.GetName(index)))
        << ',' << index << "\r\n";
  }
}
