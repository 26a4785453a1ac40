// The .midnam writer.
#include "generate/midnam_writer.h"

#include <string>

#include "generate/name_text.h"

namespace {

constexpr int kChannelCount = 16;
constexpr int kPatchCount = CSynthModel::kProgramCount;
// Qtractor names the instrument "Manufacturer Model NameSet": "Korg MS2000 Programs".
constexpr char kNameSet[] = "Programs";

// The bank's name tells its range, "A01-H16": Qtractor lists a bank without a name as "(0)".
std::string BankName(const CSynthModel& synth) {
  return synth.Label(0) + "-" + synth.Label(kPatchCount - 1);
}

// Qtractor shows the bank's name in place of an empty patch name, so an empty program is named
// by its label, as the synth's display shows it.
std::string PatchName(const CPatchBank& bank, const CSynthModel& synth, int index) {
  std::string name = LineSafeName(bank.GetName(index));
  return name.empty() ? synth.Label(index) : name;
}

// The length of the UTF-8 sequence starting with `lead`, 0 for a byte that cannot start one.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

bool IsMidnamModel(std::string_view model) {
  if (model.empty() || model.front() == ' ' || model.back() == ' ') return false;
  for (std::size_t at = 0; at < model.size();) {
    const auto lead = static_cast<unsigned char>(model[at]);
    const int length = SequenceLength(lead);
    if (length == 0 || lead < 0x20 || lead == 0x7F || at + length > model.size()) return false;
    for (int next = 1; next < length; ++next) {
      if (!IsContinuation(model[at + next])) return false;
    }
    // Overlong three-byte forms, UTF-16 surrogates and code points past U+10FFFF.
    const auto second = static_cast<unsigned char>(length > 1 ? model[at + 1] : 0);
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90)) {
      return false;
    }
    // The C1 controls, U+0080 to U+009F.
    if (lead == 0xC2 && second <= 0x9F) return false;
    at += length;
  }
  return true;
}

void WriteMidnam(std::ostream& out, const CPatchBank& bank, const CRenderOptions& options) {
  const CSynthModel& synth = options.synth;
  const std::string_view model = options.midnamModel;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE MIDINameDocument PUBLIC \"-//MIDI Manufacturers Association//DTD "
         "MIDINameDocument 1.0//EN\" \"http://www.midi.org/dtds/MIDINameDocument10.dtd\">\n"
         "<MIDINameDocument>\n"
         "  <Author>Quillmoth</Author>\n"
         "  <MasterDeviceNames>\n"
         "    <Manufacturer>Korg</Manufacturer>\n"
         "    <Model>"
      << XmlEscape(model.empty() ? std::string_view(synth.GetModelName()) : model)
      << "</Model>\n"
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
  out << "      </AvailableForChannels>\n"
         // Ardour 7 crashes on a bank without a name.
         "      <PatchBank Name=\""
      << XmlEscape(BankName(synth))
      << "\">\n"
         "        <PatchNameList>\n";
  for (int index = 0; index < kPatchCount; ++index) {
    const int program = synth.ProgramChange(index);
    out << "          <Patch Number=\"" << synth.Label(index) << "\" Name=\""
        << XmlEscape(PatchName(bank, synth, index)) << "\" ProgramChange=\"" << program << "\">\n"
        << "            <PatchMIDICommands><ProgramChange Number=\"" << program
        << "\"/></PatchMIDICommands>\n"
        << "          </Patch>\n";
  }
  out << "        </PatchNameList>\n"
         "      </PatchBank>\n"
         "    </ChannelNameSet>\n"
         "  </MasterDeviceNames>\n"
         "</MIDINameDocument>\n";
}
