// Format readers for the tests: REAPER's line grammar, libxml2, nlohmann::json, RFC 4180.
#include "tests/generate/format_readers.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

namespace {

ReadProgram SplitLabel(int programChange, const std::string& text) {
  const auto space = text.find(' ');
  if (space == std::string::npos) return {programChange, text, ""};
  return {programChange, text.substr(0, space), text.substr(space + 1)};
}

std::string Attribute(xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  if (value == nullptr) {
    ADD_FAILURE() << "no attribute " << name;
    return "";
  }
  std::string text(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return text;
}

bool IsElement(xmlNode* node, const char* name) {
  return node->type == XML_ELEMENT_NODE &&
         xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

// The program of a Patch as Ardour reads it: from its PatchMIDICommands where it has them, which
// must then agree with its ProgramChange attribute.
int ProgramOf(xmlNode* patch) {
  const int attribute = std::stoi(Attribute(patch, "ProgramChange"));
  for (xmlNode* child = patch->children; child != nullptr; child = child->next) {
    if (!IsElement(child, "PatchMIDICommands")) continue;
    for (xmlNode* command = child->children; command != nullptr; command = command->next) {
      if (IsElement(command, "ProgramChange")) {
        EXPECT_EQ(std::stoi(Attribute(command, "Number")), attribute);
      }
    }
  }
  return attribute;
}

void CollectPatches(xmlNode* node, std::vector<ReadProgram>& programs) {
  for (; node != nullptr; node = node->next) {
    if (IsElement(node, "Patch")) {
      programs.push_back({ProgramOf(node), Attribute(node, "Number"), Attribute(node, "Name")});
    }
    CollectPatches(node->children, programs);
  }
}

}  // namespace

std::vector<ReadProgram> ReadReaBank(const std::string& text, std::vector<std::string>* banks) {
  static const std::regex bankLine(R"(Bank (\d{1,3}) (\d{1,3}) (.+))");
  static const std::regex programLine(R"((\d{1,3}) (.+))");
  std::vector<ReadProgram> programs;
  std::istringstream lines(text);
  std::string line;
  std::smatch match;
  while (std::getline(lines, line)) {
    if (line.empty() || line.rfind("//", 0) == 0) continue;
    if (std::regex_match(line, match, bankLine)) {
      EXPECT_LE(std::stoi(match[1]), 127);
      EXPECT_LE(std::stoi(match[2]), 127);
      if (banks) banks->push_back(match[3]);
    } else if (std::regex_match(line, match, programLine)) {
      EXPECT_TRUE(banks == nullptr || !banks->empty()) << "a program before any Bank line";
      programs.push_back(SplitLabel(std::stoi(match[1]), match[2]));
    } else {
      ADD_FAILURE() << "not a reabank line: " << line;
    }
  }
  return programs;
}

std::vector<ReadProgram> ReadMidnam(const std::string& text) {
  std::vector<ReadProgram> programs;
  const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
      xmlReadMemory(text.data(), static_cast<int>(text.size()), "test.midnam", nullptr,
                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
      xmlFreeDoc);
  if (!document) {
    ADD_FAILURE() << "not well-formed XML";
    return programs;
  }
  CollectPatches(xmlDocGetRootElement(document.get()), programs);
  return programs;
}

std::vector<ReadProgram> ReadJsonList(const std::string& text) {
  std::vector<ReadProgram> programs;
  const auto document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_array()) {
    ADD_FAILURE() << "not a JSON array";
    return programs;
  }
  for (const auto& entry : document) {
    EXPECT_EQ(entry.size(), 4u);
    EXPECT_EQ(entry.at("index"), entry.at("program_change"));
    programs.push_back({entry.at("program_change").get<int>(), entry.at("label").get<std::string>(),
                        entry.at("name").get<std::string>()});
  }
  return programs;
}

std::vector<ReadProgram> ReadCsvList(const std::string& text) {
  std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
  bool quoted = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    std::string& field = records.back().back();
    if (quoted) {
      if (c != '"') {
        field += c;
      } else if (at + 1 < text.size() && text[at + 1] == '"') {
        field += '"';
        ++at;
      } else {
        quoted = false;
      }
    } else if (c == '"' && field.empty()) {
      quoted = true;
    } else if (c == ',') {
      records.back().emplace_back();
    } else if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
      records.emplace_back(1);
      ++at;
    } else {
      EXPECT_NE(c, '"') << "a quote inside an unquoted field";
      EXPECT_NE(c, '\n') << "a bare line feed ends no record";
      field += c;
    }
  }
  EXPECT_FALSE(quoted) << "an unterminated quoted field";
  EXPECT_EQ(records.back(), std::vector<std::string>(1)) << "the last record ends with CR LF";
  records.pop_back();

  std::vector<ReadProgram> programs;
  if (records.empty()) {
    ADD_FAILURE() << "no header";
    return programs;
  }
  EXPECT_EQ(records[0], (std::vector<std::string>{"index", "label", "name", "program_change"}));
  for (std::size_t row = 1; row < records.size(); ++row) {
    const auto& record = records[row];
    if (record.size() != 4) {
      ADD_FAILURE() << "record " << row << " has " << record.size() << " fields";
      continue;
    }
    EXPECT_EQ(record[0], record[3]);
    programs.push_back({std::stoi(record[3]), record[1], record[2]});
  }
  return programs;
}
