// Both patch-name formats. Every patch is listed, empty ones included, names with their padding.
#include "script_writers.h"

#include <sstream>

#include "generate/line_writer.h"
#include "generate/patch_label.h"
#include "generate/system_code_page.h"
#include "patchbank/ms2000_wire.h"

namespace {

constexpr int kBankCount = static_cast<int>(ms2000::kBankCount);
constexpr int kPatchesPerBank = static_cast<int>(ms2000::kPatchesPerBank);
constexpr char kSonarRule[] =
    "; ----------------------------------------------------------------------";

std::string CubaseEntry(int index) { return "[p2, " + std::to_string(index) + ", -1, -1] "; }

}  // namespace

void WriteCubaseScript(std::ostream& out, const CPatchBank& bank, const std::string& sysexPath) {
  CLineWriter lines(out);
  lines.Line("[cubase parse file]")
      .Line("[parser version 0001]")
      .Line("[comment] ", InSystemCodePage(sysexPath))
      .Line()
      .Line("[creators first name]\tCorvane")
      .Line("[creators last name]\tHaldrex")
      .Line("[device manufacturer]\tKorg")
      .Line("[device name]\t\tMS2000")
      .Line("[script name]\t\tKorg MS2000")
      .Line("[script version]\tVersion 1.00")
      .Line()
      .Line("[bank: don't swap value bytes]")
      .Line("[bank: don't send msb first]")
      .Line("[bank: don't send only one byte]")
      .Line("[bank: don't send as program change]")
      .Line()
      .Line("[define patchnames]")
      .Line();
  for (int bankNumber = 0; bankNumber < kBankCount; ++bankNumber) {
    lines.Line("[g1] Bank ",
               std::string(1, static_cast<char>(ms2000::kFirstBankLetter + bankNumber)));
    for (int slot = 0; slot < kPatchesPerBank; ++slot) {
      const int index = bankNumber * kPatchesPerBank + slot;
      lines.Line(CubaseEntry(index), bank.GetName(index));
    }
    lines.Line();
  }
  lines.Line("[g1] All Patches");
  for (int index = 0; index < static_cast<int>(CPatchBank::kPatchCount); ++index) {
    lines.Line(CubaseEntry(index), PatchLabel(index), ":", bank.GetName(index));
  }
  lines.Line("[end]");
}

void WriteSonarScript(std::ostream& out, const CPatchBank& bank) {
  CLineWriter lines(out);
  lines.Line(kSonarRule).Line().Line(".Patch Names").Line().Line("[KORG MS2000]");
  for (int index = 0; index < static_cast<int>(CPatchBank::kPatchCount); ++index) {
    lines.Line(std::to_string(index), "=", PatchLabel(index), " - ", bank.GetName(index));
  }
  lines.Line().Line(kSonarRule);
}

std::string RenderScript(ScriptFormat format, const CPatchBank& bank,
                         const std::string& sysexPath) {
  std::ostringstream out(std::ios::out | std::ios::binary);
  if (format == ScriptFormat::Cubase) {
    WriteCubaseScript(out, bank, sysexPath);
  } else {
    WriteSonarScript(out, bank);
  }
  return out.str();
}
