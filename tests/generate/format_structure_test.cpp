// The shape of each new format, as its host expects it: one file of 128 programs.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>

#include <cstdarg>
#include <cstdio>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "generate/format_writer.h"
#include "generate/midnam_writer.h"
#include "generate/name_list_writers.h"
#include "generate/patch_label.h"
#include "generate/reabank_writer.h"
#include "tests/generate/format_readers.h"
#include "tests/support/dump_builder.h"

namespace {

CPatchBank NumberedBank() { return BankOf(NumberedPatches(128)); }

std::string NumberedName(int index) {
  char name[16];
  std::snprintf(name, sizeof name, "Patch %03d", index);
  return name;
}

const CSynthModel kMicroKorg(Synth::MicroKorg);

// The labels come from the synth model, which its own test checks against the panels.
void ExpectNumberedPrograms(const std::vector<ReadProgram>& programs,
                            const CSynthModel& synth = CSynthModel()) {
  ASSERT_EQ(programs.size(), 128u);
  for (int index = 0; index < 128; ++index) {
    EXPECT_EQ(programs[index].programChange, index);
    EXPECT_EQ(programs[index].label, synth.Label(index));
    EXPECT_EQ(programs[index].name, NumberedName(index));
  }
}

using XmlDocument = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

XmlDocument ParseXml(const std::string& text) {
  return XmlDocument(xmlReadMemory(text.data(), static_cast<int>(text.size()), "test.midnam",
                                   "UTF-8", XML_PARSE_NONET),
                     xmlFreeDoc);
}

// The element children of `parent` named `name`, in document order.
std::vector<xmlNode*> Children(xmlNode* parent, const char* name) {
  std::vector<xmlNode*> found;
  for (xmlNode* node = parent ? parent->children : nullptr; node; node = node->next) {
    if (node->type == XML_ELEMENT_NODE &&
        xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0) {
      found.push_back(node);
    }
  }
  return found;
}

xmlNode* Only(xmlNode* parent, const char* name) {
  const auto found = Children(parent, name);
  EXPECT_EQ(found.size(), 1u) << name;
  return found.empty() ? nullptr : found[0];
}

std::string Text(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

std::string Property(xmlNode* node, const char* name) {
  xmlChar* value = node ? xmlGetProp(node, reinterpret_cast<const xmlChar*>(name)) : nullptr;
  const std::string text = Text(value);
  xmlFree(value);
  return text;
}

std::string Content(xmlNode* node) {
  xmlChar* content = node ? xmlNodeGetContent(node) : nullptr;
  const std::string text = Text(content);
  xmlFree(content);
  return text;
}

bool HasElementNamed(xmlNode* node, const char* name) {
  for (; node; node = node->next) {
    if (node->type == XML_ELEMENT_NODE &&
        xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0) {
      return true;
    }
    if (HasElementNamed(node->children, name)) return true;
  }
  return false;
}

TEST(ReaBankFile, IsOneBankOfProgramLinesInREAPERsGrammar) {
  const std::string text = Render(WriteReaBank, NumberedBank());
  std::vector<std::string> banks;
  ExpectNumberedPrograms(ReadReaBank(text, &banks));
  EXPECT_EQ(banks, std::vector<std::string>{"Korg MS2000"});
  EXPECT_EQ(text.find('\r'), std::string::npos);
  EXPECT_EQ(text.back(), '\n');
  EXPECT_NE(text.find("\n0 A01 Patch 000\n1 A02 Patch 001\n"), std::string::npos);
  EXPECT_NE(text.find("\n127 H16 Patch 127\n"), std::string::npos);
}

// The MMA's MIDINameDocument 1.0 rules (with ProgramChange from MIDIEvents 1.0) for every
// element a Quillmoth document uses; an element outside them fails validation.
constexpr char kMidnamDtd[] = R"(
<!ELEMENT MIDINameDocument (Author, MasterDeviceNames+)>
<!ELEMENT Author (#PCDATA)>
<!ELEMENT MasterDeviceNames ((Manufacturer, Model+), CustomDeviceMode+, ChannelNameSet*)>
<!ELEMENT Manufacturer (#PCDATA)>
<!ELEMENT Model (#PCDATA)>
<!ELEMENT CustomDeviceMode (ChannelNameSetAssignments)>
<!ATTLIST CustomDeviceMode Name CDATA #REQUIRED>
<!ELEMENT ChannelNameSetAssignments (ChannelNameSetAssign+)>
<!ELEMENT ChannelNameSetAssign EMPTY>
<!ATTLIST ChannelNameSetAssign Channel NMTOKEN #REQUIRED NameSet CDATA #REQUIRED>
<!ELEMENT ChannelNameSet (AvailableForChannels, PatchBank+)>
<!ATTLIST ChannelNameSet Name CDATA #REQUIRED>
<!ELEMENT AvailableForChannels (AvailableChannel+)>
<!ELEMENT AvailableChannel EMPTY>
<!ATTLIST AvailableChannel Channel NMTOKEN #REQUIRED Available (false | true) "true">
<!ELEMENT PatchBank (PatchNameList)>
<!ATTLIST PatchBank Name CDATA #IMPLIED ROM (false | true) "false">
<!ELEMENT PatchNameList (Patch*)>
<!ATTLIST PatchNameList Name CDATA #IMPLIED>
<!ELEMENT Patch (PatchMIDICommands?)>
<!ATTLIST Patch Number CDATA #REQUIRED Name CDATA #REQUIRED ProgramChange NMTOKEN #IMPLIED>
<!ELEMENT PatchMIDICommands (ProgramChange)+>
<!ELEMENT ProgramChange EMPTY>
<!ATTLIST ProgramChange Channel NMTOKEN #IMPLIED Number NMTOKEN #REQUIRED>
)";

// Validation errors are collected, so that a failure says which rule broke.
void CollectValidationError(void* context, const char* format, ...) {
  char message[512];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(message, sizeof message, format, arguments);
  va_end(arguments);
  *static_cast<std::string*>(context) += message;
}

std::string ValidationErrors(xmlDoc* document) {
  xmlParserInputBufferPtr input = xmlParserInputBufferCreateMem(
      kMidnamDtd, static_cast<int>(sizeof kMidnamDtd - 1), XML_CHAR_ENCODING_UTF8);
  const std::unique_ptr<xmlDtd, decltype(&xmlFreeDtd)> dtd(
      xmlIOParseDTD(nullptr, input, XML_CHAR_ENCODING_UTF8), xmlFreeDtd);
  if (!dtd) return "the test's DTD does not parse";
  const std::unique_ptr<xmlValidCtxt, decltype(&xmlFreeValidCtxt)> validation(xmlNewValidCtxt(),
                                                                              xmlFreeValidCtxt);
  std::string errors;
  validation->userData = &errors;
  validation->error = CollectValidationError;
  validation->warning = CollectValidationError;
  if (xmlValidateDtd(validation.get(), document, dtd.get()) != 1 && errors.empty()) {
    errors = "invalid";
  }
  return errors;
}

TEST(MidnamFile, IsOneBankOfAllProgramsByProgramChangeForAllChannels) {
  const std::string text = Render(WriteMidnam, NumberedBank());
  const XmlDocument document = ParseXml(text);
  ASSERT_TRUE(document) << "well-formed XML";
  ASSERT_TRUE(document->intSubset);
  EXPECT_EQ(Text(document->intSubset->name), "MIDINameDocument");
  EXPECT_EQ(Text(document->intSubset->ExternalID),
            "-//MIDI Manufacturers Association//DTD MIDINameDocument 1.0//EN");
  EXPECT_EQ(ValidationErrors(document.get()), "");

  xmlNode* root = xmlDocGetRootElement(document.get());
  ASSERT_TRUE(root);
  EXPECT_EQ(Text(root->name), "MIDINameDocument");
  // Ardour refuses a document without an author.
  EXPECT_EQ(Content(Only(root, "Author")), "Quillmoth");
  xmlNode* device = Only(root, "MasterDeviceNames");
  EXPECT_EQ(Content(Only(device, "Manufacturer")), "Korg");
  EXPECT_EQ(Content(Only(device, "Model")), "MS2000");

  xmlNode* nameSet = Only(device, "ChannelNameSet");
  const std::string nameSetName = Property(nameSet, "Name");
  EXPECT_EQ(nameSetName, "Programs");
  const auto assigns = Children(Only(Only(device, "CustomDeviceMode"), "ChannelNameSetAssignments"),
                                "ChannelNameSetAssign");
  const auto available = Children(Only(nameSet, "AvailableForChannels"), "AvailableChannel");
  ASSERT_EQ(assigns.size(), 16u);
  ASSERT_EQ(available.size(), 16u);
  for (std::size_t channel = 0; channel < 16; ++channel) {
    EXPECT_EQ(Property(assigns[channel], "Channel"), std::to_string(channel + 1));
    EXPECT_EQ(Property(assigns[channel], "NameSet"), nameSetName);
    EXPECT_EQ(Property(available[channel], "Channel"), std::to_string(channel + 1));
    EXPECT_EQ(Property(available[channel], "Available"), "true");
  }

  // Qtractor keeps only the last of several banks that carry no bank select, so there is one;
  // it has a name, since Ardour 7 crashes on a bank without one and Qtractor lists it as "(0)".
  const auto patchBanks = Children(nameSet, "PatchBank");
  ASSERT_EQ(patchBanks.size(), 1u);
  EXPECT_EQ(Property(patchBanks[0], "Name"), "A01-H16");
  const auto patches = Children(Only(patchBanks[0], "PatchNameList"), "Patch");
  ASSERT_EQ(patches.size(), 128u);
  for (std::size_t index = 0; index < 128; ++index) {
    SCOPED_TRACE(index);
    EXPECT_EQ(Property(patches[index], "Number"), PatchLabel(static_cast<int>(index)));
    EXPECT_EQ(Property(patches[index], "Name"), NumberedName(static_cast<int>(index)));
    EXPECT_EQ(Property(patches[index], "ProgramChange"), std::to_string(index));
    // Ardour takes a patch's program from its commands; a program change and nothing else.
    const auto commands = Children(Only(patches[index], "PatchMIDICommands"), "ProgramChange");
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(Property(commands[0], "Number"), std::to_string(index));
    EXPECT_EQ(Property(commands[0], "Channel"), "");
  }
  // No bank select anywhere: the MS2000 may have CC 0 and 32 assigned to its knobs.
  EXPECT_FALSE(HasElementNamed(root, "MIDICommands"));
  EXPECT_FALSE(HasElementNamed(root, "ControlChange"));
}

TEST(MidnamFile, NamesTheModelItIsGivenEscapedAndStillValid) {
  const CPatchBank bank = NumberedBank();
  for (const std::string model :
       {"MS2000", "MS2000 Live", "MS2000 <B&K> \"2\"", "MS2000 B\xC3\xBChne"}) {
    SCOPED_TRACE(model);
    const XmlDocument document = ParseXml(Render(WriteMidnam, bank, {"", CSynthModel(), model}));
    ASSERT_TRUE(document);
    EXPECT_EQ(ValidationErrors(document.get()), "");
    xmlNode* device = Only(xmlDocGetRootElement(document.get()), "MasterDeviceNames");
    EXPECT_EQ(Content(Only(device, "Model")), model);
  }
}

TEST(MidnamModel, TakesPrintableUtf8WithoutOuterSpaces) {
  const struct {
    std::string model;
    bool accepted;
  } cases[] = {
      {"MS2000", true},
      {"MS2000 2", true},
      {"B\xC3\xBChne \xE2\x82\xAC \xF0\x9F\x8E\xB9", true},
      {"<&>\"'", true},
      {"", false},
      {" MS2000", false},
      {"MS2000 ", false},
      {"MS\t2000", false},
      {"MS\n2000", false},
      {std::string("MS\0"
                   "2000",
                   7),
       false},
      {"MS\x7F", false},
      {"MS\xC2\x85", false},        // U+0085, a C1 control
      {"B\xFChne", false},          // Latin-1, not UTF-8
      {"B\xC3", false},             // cut short
      {"\xC0\xAF", false},          // overlong
      {"\xE0\x80\xAF", false},      // overlong
      {"\xED\xA0\x80", false},      // a UTF-16 surrogate
      {"\xF4\x90\x80\x80", false},  // past U+10FFFF
      {"\xC3\xBC\xBC", false},      // a stray continuation byte
  };
  for (const auto& test : cases) {
    EXPECT_EQ(IsMidnamModel(test.model), test.accepted) << testing::PrintToString(test.model);
  }
}

TEST(ReaBankFile, NamesTheMicroKorgAndItsLabels) {
  const std::string text = Render(WriteReaBank, NumberedBank(), {"", kMicroKorg, ""});
  std::vector<std::string> banks;
  ExpectNumberedPrograms(ReadReaBank(text, &banks), kMicroKorg);
  EXPECT_EQ(banks, std::vector<std::string>{"Korg microKORG"});
  EXPECT_EQ(text.rfind("// Korg microKORG programs A.11 to b.88, selected by program change "
                       "alone.\n// The microKORG needs no bank select: turn it off where the host "
                       "offers that.\nBank 0 0 Korg microKORG\n0 A.11 Patch 000\n",
                       0),
            0u);
  EXPECT_NE(text.find("\n8 A.21 Patch 008\n"), std::string::npos);
  EXPECT_NE(text.find("\n64 b.11 Patch 064\n"), std::string::npos);
  EXPECT_NE(text.find("\n127 b.88 Patch 127\n"), std::string::npos);
}

// The microKORG as the MS2000: one bank of its 128 programs under their labels, named after it.
TEST(MidnamFile, NamesTheMicroKorgAndItsLabelsInTheSameOneBank) {
  const std::string text = Render(WriteMidnam, NumberedBank(), {"", kMicroKorg, ""});
  ExpectNumberedPrograms(ReadMidnam(text), kMicroKorg);
  const XmlDocument document = ParseXml(text);
  ASSERT_TRUE(document) << "well-formed XML";
  EXPECT_EQ(ValidationErrors(document.get()), "");
  xmlNode* device = Only(xmlDocGetRootElement(document.get()), "MasterDeviceNames");
  EXPECT_EQ(Content(Only(device, "Manufacturer")), "Korg");
  EXPECT_EQ(Content(Only(device, "Model")), "microKORG");
  const auto patchBanks = Children(Only(device, "ChannelNameSet"), "PatchBank");
  ASSERT_EQ(patchBanks.size(), 1u);
  EXPECT_EQ(Property(patchBanks[0], "Name"), "A.11-b.88");
  const auto patches = Children(Only(patchBanks[0], "PatchNameList"), "Patch");
  ASSERT_EQ(patches.size(), 128u);
  EXPECT_EQ(Property(patches[127], "Number"), "b.88");
  EXPECT_EQ(Property(patches[127], "ProgramChange"), "127");
  EXPECT_FALSE(HasElementNamed(xmlDocGetRootElement(document.get()), "MIDICommands"));
}

TEST(NameLists, CarryTheMicroKorgsLabels) {
  ExpectNumberedPrograms(
      ReadJsonList(Render(WriteNameListJson, NumberedBank(), {"", kMicroKorg, ""})), kMicroKorg);
  ExpectNumberedPrograms(
      ReadCsvList(Render(WriteNameListCsv, NumberedBank(), {"", kMicroKorg, ""})), kMicroKorg);
  const std::string text = Render(WriteNameListText, NumberedBank(), {"", kMicroKorg, ""});
  EXPECT_EQ(text.rfind("A.11 Patch 000   \nA.12 Patch 001   \n", 0), 0u);
  EXPECT_NE(text.find("\nb.88 Patch 127   \n"), std::string::npos);
}

TEST(JsonList, ParsesBackToTheProgramsWithNumbersAsNumbers) {
  const std::string text = Render(WriteNameListJson, NumberedBank());
  ExpectNumberedPrograms(ReadJsonList(text));
  const auto document = nlohmann::json::parse(text);
  EXPECT_TRUE(document.at(5).at("index").is_number_integer());
  EXPECT_TRUE(document.at(5).at("program_change").is_number_integer());
  EXPECT_TRUE(document.at(5).at("label").is_string());
}

TEST(CsvList, ParsesBackToTheProgramsUnderItsHeader) {
  const std::string text = Render(WriteNameListCsv, NumberedBank());
  ExpectNumberedPrograms(ReadCsvList(text));
  EXPECT_EQ(text.rfind("index,label,name,program_change\r\n", 0), 0u);
}

}  // namespace
