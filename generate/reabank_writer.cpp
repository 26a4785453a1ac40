// The .reabank writer.
#include "generate/reabank_writer.h"

#include "generate/name_text.h"

void WriteReaBank(std::ostream& out, const CPatchBank& bank, const CRenderOptions& options) {
  const CSynthModel& synth = options.synth;
  // REAPER wants numbers on the Bank line ("*" is an extension of Reaticulate's). The synth
  // selects all 128 programs by program change and may have CC 0 and 32 on its knobs, hence the
  // hint to the user.
  const int last = static_cast<int>(CPatchBank::kPatchCount) - 1;
  out << "// " << synth.GetFullName() << " programs " << synth.Label(0) << " to "
      << synth.Label(last) << ", selected by program change alone.\n"
      << "// The " << synth.GetModelName()
      << " needs no bank select: turn it off where the host offers that.\n"
      << "Bank 0 0 " << synth.GetFullName() << '\n';
  for (int index = 0; index <= last; ++index) {
    const std::string name = LineSafeName(bank.GetName(index));
    out << synth.ProgramChange(index) << ' ' << synth.Label(index) << (name.empty() ? "" : " ")
        << name << '\n';
  }
}
