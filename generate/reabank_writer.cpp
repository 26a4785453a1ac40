// The .reabank writer.
#include "generate/reabank_writer.h"

#include "generate/name_text.h"
#include "generate/patch_label.h"

void WriteReaBank(std::ostream& out, const CPatchBank& bank) {
  // REAPER wants numbers on the Bank line ("*" is an extension of Reaticulate's). The MS2000
  // selects all 128 programs by program change and may have CC 0 and 32 on its knobs, hence the
  // hint to the user.
  out << "// Korg MS2000 programs A01 to H16, selected by program change alone.\n"
         "// The MS2000 needs no bank select: turn it off where the host offers that.\n"
         "Bank 0 0 Korg MS2000\n";
  for (int index = 0; index < static_cast<int>(CPatchBank::kPatchCount); ++index) {
    const std::string name = LineSafeName(bank.GetName(index));
    out << index << ' ' << PatchLabel(index) << (name.empty() ? "" : " ") << name << '\n';
  }
}
