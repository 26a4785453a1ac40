// The shape of each new format, as its host expects it: one file of 128 programs.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "generate/bank_writer.h"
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
  const std::string text = RenderWith(WriteReaBank, NumberedBank());
  std::vector<std::string> banks;
  ExpectNumberedPrograms(ReadReaBank(text, &banks));
  EXPECT_EQ(banks, std::vector<std::string>{"Korg MS2000"});
  EXPECT_EQ(text.find('\r'), std::string::npos);
  EXPECT_EQ(text.back(), '\n');
  EXPECT_NE(text.find("\n0 A01 Patch 000\n1 A02 Patch 001\n"), std::string::npos);
  EXPECT_NE(text.find("\n127 H16 Patch 127\n"), std::string::npos);
}

TEST(MidnamFile, HasEightBanksOfSixteenPatchesForAllChannels) {
  const std::string text = RenderWith(WriteMidnam, NumberedBank());
  const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
      xmlReadMemory(text.data(), static_cast<int>(text.size()), "test.midnam", "UTF-8",
                    XML_PARSE_NONET),
      xmlFreeDoc);
  ASSERT_TRUE(document) << "well-formed XML";
  ASSERT_TRUE(document->intSubset);
  EXPECT_EQ(Text(document->intSubset->name), "MIDINameDocument");
  EXPECT_EQ(Text(document->intSubset->ExternalID),
            "-//MIDI Manufacturers Association//DTD MIDINameDocument 1.0//EN");

  xmlNode* root = xmlDocGetRootElement(document.get());
  ASSERT_TRUE(root);
  EXPECT_EQ(Text(root->name), "MIDINameDocument");
  EXPECT_NE(Content(Only(root, "Author")), "");
  xmlNode* device = Only(root, "MasterDeviceNames");
  EXPECT_EQ(Content(Only(device, "Manufacturer")), "Korg");
  EXPECT_EQ(Content(Only(device, "Model")), "MS2000");

  xmlNode* nameSet = Only(device, "ChannelNameSet");
  const std::string nameSetName = Property(nameSet, "Name");
  EXPECT_NE(nameSetName, "");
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

  const auto patchBanks = Children(nameSet, "PatchBank");
  ASSERT_EQ(patchBanks.size(), 8u);
  for (std::size_t bank = 0; bank < 8; ++bank) {
    EXPECT_EQ(Property(patchBanks[bank], "Name"), std::string("Bank ") + char('A' + bank));
    const auto patches = Children(Only(patchBanks[bank], "PatchNameList"), "Patch");
    ASSERT_EQ(patches.size(), 16u);
    for (std::size_t slot = 0; slot < 16; ++slot) {
      const int index = static_cast<int>(bank * 16 + slot);
      EXPECT_EQ(Property(patches[slot], "Number"), PatchLabel(index));
      EXPECT_EQ(Property(patches[slot], "Name"), NumberedName(index));
      EXPECT_EQ(Property(patches[slot], "ProgramChange"), std::to_string(index));
    }
  }
  // No bank select: the MS2000 may have CC 0 and 32 assigned to its knobs.
  EXPECT_FALSE(HasElementNamed(root, "MIDICommands"));
  EXPECT_FALSE(HasElementNamed(root, "PatchMIDICommands"));
}

TEST(ReaBankFile, NamesTheMicroKorgAndItsLabels) {
  const std::string text = RenderWith(WriteReaBank, NumberedBank(), kMicroKorg);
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

// The microKORG's banks as its panel selects them: bank switch and program knob, 8 programs each.
TEST(MidnamFile, HasSixteenBanksOfEightForTheMicroKorg) {
  const std::string text = RenderWith(WriteMidnam, NumberedBank(), kMicroKorg);
  ExpectNumberedPrograms(ReadMidnam(text), kMicroKorg);
  const XmlDocument document = ParseXml(text);
  ASSERT_TRUE(document) << "well-formed XML";
  xmlNode* device = Only(xmlDocGetRootElement(document.get()), "MasterDeviceNames");
  EXPECT_EQ(Content(Only(device, "Manufacturer")), "Korg");
  EXPECT_EQ(Content(Only(device, "Model")), "microKORG");
  xmlNode* nameSet = Only(device, "ChannelNameSet");
  EXPECT_EQ(Property(nameSet, "Name"), "microKORG Programs");
  const auto patchBanks = Children(nameSet, "PatchBank");
  ASSERT_EQ(patchBanks.size(), 16u);
  const std::pair<std::size_t, const char*> names[] = {
      {0, "A.11-A.18"}, {1, "A.21-A.28"}, {7, "A.81-A.88"}, {8, "b.11-b.18"}, {15, "b.81-b.88"}};
  for (const auto& [bank, name] : names) EXPECT_EQ(Property(patchBanks[bank], "Name"), name);
  for (xmlNode* bank : patchBanks) {
    EXPECT_EQ(Children(Only(bank, "PatchNameList"), "Patch").size(), 8u);
  }
  const auto lastBank = Children(Only(patchBanks[15], "PatchNameList"), "Patch");
  EXPECT_EQ(Property(lastBank[7], "Number"), "b.88");
  EXPECT_EQ(Property(lastBank[7], "ProgramChange"), "127");
  EXPECT_FALSE(HasElementNamed(xmlDocGetRootElement(document.get()), "MIDICommands"));
}

TEST(NameLists, CarryTheMicroKorgsLabels) {
  ExpectNumberedPrograms(ReadJsonList(RenderWith(WriteNameListJson, NumberedBank(), kMicroKorg)),
                         kMicroKorg);
  ExpectNumberedPrograms(ReadCsvList(RenderWith(WriteNameListCsv, NumberedBank(), kMicroKorg)),
                         kMicroKorg);
  const std::string text = RenderWith(WriteNameListText, NumberedBank(), kMicroKorg);
  EXPECT_EQ(text.rfind("A.11 Patch 000   \nA.12 Patch 001   \n", 0), 0u);
  EXPECT_NE(text.find("\nb.88 Patch 127   \n"), std::string::npos);
}

TEST(JsonList, ParsesBackToTheProgramsWithNumbersAsNumbers) {
  const std::string text = RenderWith(WriteNameListJson, NumberedBank());
  ExpectNumberedPrograms(ReadJsonList(text));
  const auto document = nlohmann::json::parse(text);
  EXPECT_TRUE(document.at(5).at("index").is_number_integer());
  EXPECT_TRUE(document.at(5).at("program_change").is_number_integer());
  EXPECT_TRUE(document.at(5).at("label").is_string());
}

TEST(CsvList, ParsesBackToTheProgramsUnderItsHeader) {
  const std::string text = RenderWith(WriteNameListCsv, NumberedBank());
  ExpectNumberedPrograms(ReadCsvList(text));
  EXPECT_EQ(text.rfind("index,label,name,program_change\r\n", 0), 0u);
}

}  // namespace
