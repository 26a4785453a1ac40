// The .midnam writer.
#include "generate/midnam_writer.h"

#include <string>

#include "generate/name_text.h"

namespace {

constexpr int kChannelCount = 16;

}  // namespace

void WriteMidnam(std::ostream& out, const CPatchBank& bank, const CSynthModel& synth) {
  const std::string nameSet = std::string(synth.GetModel()) + " Programs";
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE MIDINameDocument PUBLIC \"-//MIDI Manufacturers Association//DTD "
         "MIDINameDocument 1.0//EN\" \"http://www.midi.org/dtds/MIDINameDocument10.dtd\">\n"
         "<MIDINameDocument>\n"
         "  <Author>Quillmoth</Author>\n"
         "  <MasterDeviceNames>\n"
         "    <Manufacturer>Korg</Manufacturer>\n"
         "    <Model>"
      << synth.GetModel()
      << "</Model>\n"
         "    <CustomDeviceMode Name=\"Default\">\n"
         "      <ChannelNameSetAssignments>\n";
  for (int channel = 1; channel <= kChannelCount; ++channel) {
    out << "        <ChannelNameSetAssign Channel=\"" << channel << "\" NameSet=\"" << nameSet
        << "\"/>\n";
  }
  out << "      </ChannelNameSetAssignments>\n"
         "    </CustomDeviceMode>\n"
         "    <ChannelNameSet Name=\""
      << nameSet
      << "\">\n"
         "      <AvailableForChannels>\n";
  for (int channel = 1; channel <= kChannelCount; ++channel) {
    out << "        <AvailableChannel Channel=\"" << channel << "\" Available=\"true\"/>\n";
  }
  out << "      </AvailableForChannels>\n";
  for (int group = 0; group < synth.GroupCount(); ++group) {
    out << "      <PatchBank Name=\"" << synth.GroupName(group) << "\">\n"
        << "        <PatchNameList>\n";
    for (int slot = 0; slot < synth.GroupSize(); ++slot) {
      const int index = group * synth.GroupSize() + slot;
      out << "          <Patch Number=\"" << synth.Label(index) << "\" Name=\""
          << XmlEscape(LineSafeName(bank.GetName(index))) << "\" ProgramChange=\""
          << synth.ProgramChange(index) << "\"/>\n";
    }
    out << "        </PatchNameList>\n"
        << "      </PatchBank>\n";
  }
  out << "    </ChannelNameSet>\n"
         "  </MasterDeviceNames>\n"
         "</MIDINameDocument>\n";
}
