// The .midnam writer.
#include "generate/midnam_writer.h"

#include <string>

#include "generate/name_text.h"
#include "generate/patch_label.h"
#include "patchbank/ms2000_wire.h"

namespace {

constexpr int kChannelCount = 16;
constexpr int kBankCount = static_cast<int>(ms2000::kBankCount);
constexpr int kPatchesPerBank = static_cast<int>(ms2000::kPatchesPerBank);
constexpr char kNameSet[] = "MS2000 Programs";

}  // namespace

void WriteMidnam(std::ostream& out, const CPatchBank& bank) {
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE MIDINameDocument PUBLIC \"-//MIDI Manufacturers Association//DTD "
         "MIDINameDocument 1.0//EN\" \"http://www.midi.org/dtds/MIDINameDocument10.dtd\">\n"
         "<MIDINameDocument>\n"
         "  <Author>Quillmoth</Author>\n"
         "  <MasterDeviceNames>\n"
         "    <Manufacturer>Korg</Manufacturer>\n"
         "    <Model>MS2000</Model>\n"
         "    <CustomDeviceMode Name=\"Default\">\n"
         "      <ChannelNameSetAssignments>\n";
  for (int channel = 1; channel <= kChannelCount; ++channel) {
    out << "        <ChannelNameSetAssign Channel=\"" << channel << "\" NameSet=\"" << kNameSet
        << "\"/>\n";
  }
  out << "      </ChannelNameSetAssignments>\n"
         "    </CustomDeviceMode>\n"
         "    <ChannelNameSet Name=\""
      << kNameSet
      << "\">\n"
         "      <AvailableForChannels>\n";
  for (int channel = 1; channel <= kChannelCount; ++channel) {
    out << "        <AvailableChannel Channel=\"" << channel << "\" Available=\"true\"/>\n";
  }
  out << "      </AvailableForChannels>\n";
  for (int bankNumber = 0; bankNumber < kBankCount; ++bankNumber) {
    out << "      <PatchBank Name=\"Bank "
        << static_cast<char>(ms2000::kFirstBankLetter + bankNumber) << "\">\n"
        << "        <PatchNameList>\n";
    for (int slot = 0; slot < kPatchesPerBank; ++slot) {
      const int index = bankNumber * kPatchesPerBank + slot;
      out << "          <Patch Number=\"" << PatchLabel(index) << "\" Name=\""
          << XmlEscape(LineSafeName(bank.GetName(index))) << "\" ProgramChange=\"" << index
          << "\"/>\n";
    }
    out << "        </PatchNameList>\n"
        << "      </PatchBank>\n";
  }
  out << "    </ChannelNameSet>\n"
         "  </MasterDeviceNames>\n"
         "</MIDINameDocument>\n";
}
