// Reads the name formats back the way their hosts do, independently of the writers.
#pragma once

#include <string>
#include <vector>

struct ReadProgram {
  int programChange;
  std::string label;
  std::string name;
};

// Each fails the current test (and returns what it read so far) where the text breaks its syntax.

// REAPER's grammar: "//" comments, blank lines, "Bank MSB LSB NAME", "PROGRAM NAME"; `banks` gets
// every Bank line's name. A program's name is split into its label and the rest.
std::vector<ReadProgram> ReadReaBank(const std::string& text, std::vector<std::string>* banks);
// Every Patch of every PatchBank, through libxml2 with no network and no DTD loading.
std::vector<ReadProgram> ReadMidnam(const std::string& text);
std::vector<ReadProgram> ReadJsonList(const std::string& text);
// RFC 4180 records with the header "index,label,name,program_change".
std::vector<ReadProgram> ReadCsvList(const std::string& text);
