// Both patch-name formats. Every patch is listed, empty ones included, names with their padding.
#include "script_writers.h"

#include "generate/line_writer.h"
#include "generate/system_code_page.h"

namespace {

constexpr char kSonarRule[] =
    "; ----------------------------------------------------------------------";

std::string CubaseEntry(int index) { return "[p2, " + std::to_string(index) + ", -1, -1] "; }

}  // namespace

void WriteCubaseScript(std::ostream& out, const CPatchBank& bank, const CRenderOptions& options) {
  const CSynthModel& synth = options.synth;
  CLineWriter lines(out);
  lines.Line("[cubase parse file]")
      .Line("[parser version 0001]")
      .Line("[comment] ", InSystemCodePage(options.sysexPath))
      .Line()
      .Line("[creators first name]\tCorvane")
      .Line("[creators last name]\tHaldrex")
      .Line("[device manufacturer]\tKorg")
      .Line("[device name]\t\t", synth.GetModelName())
      .Line("[script name]\t\t", synth.GetFullName())
      .Line("[script version]\tVersion 1.00")
      .Line()
      .Line("[bank: don't swap value bytes]")
      .Line("[bank: don't send msb first]")
      .Line("[bank: don't send only one byte]")
      .Line("[bank: don't send as program change]")
      .Line()
      .Line("[define patchnames]")
      .Line();
  for (int group = 0; group < synth.GroupCount(); ++group) {
    lines.Line("[g1] ", synth.GroupName(group));
    for (int slot = 0; slot < synth.GroupSize(); ++slot) {
      const int index = group * synth.GroupSize() + slot;
      lines.Line(CubaseEntry(synth.ProgramChange(index)), bank.GetName(index));
    }
    lines.Line();
  }
  lines.Line("[g1] All Patches");
  for (int index = 0; index < static_cast<int>(CPatchBank::kPatchCount); ++index) {
    lines.Line(CubaseEntry(synth.ProgramChange(index)), synth.Label(index), ":",
               bank.GetName(index));
  }
  lines.Line("[end]");
}

void WriteSonarScript(std::ostream& out, const CPatchBank& bank, const CRenderOptions& options) {
  const CSynthModel& synth = options.synth;
  CLineWriter lines(out);
  lines.Line(kSonarRule)
      .Line()
      .Line(".Patch Names")
      .Line()
      .Line("[", synth.GetSonarListName(), "]");
  for (int index = 0; index < static_cast<int>(CPatchBank::kPatchCount); ++index) {
    lines.Line(std::to_string(synth.ProgramChange(index)), "=", synth.Label(index), " - ",
               bank.GetName(index));
  }
  lines.Line().Line(kSonarRule);
}
