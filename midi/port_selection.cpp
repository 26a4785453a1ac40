// Port choice by number or name part.
#include "midi/port_selection.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool IsNumber(const std::string& text) {
  return !text.empty() && text.size() < 6 &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

CPortChoice Refuse(const std::string& problem, const std::vector<std::string>& names) {
  return {std::nullopt, problem + "\n" + NumberedPortList(names)};
}

}  // namespace

std::string NumberedPortList(const std::vector<std::string>& names) {
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i) {
    list += "  " + std::to_string(i) + ": " + names[i] + "\n";
  }
  return list;
}

CPortChoice SelectPort(const std::vector<std::string>& names, const std::string& selector,
                       const std::string& direction, const std::string& option) {
  if (names.empty()) return {std::nullopt, "no MIDI " + direction + " ports found"};
  if (selector.empty()) {
    if (names.size() == 1) return {0u, {}};
    return Refuse("several MIDI " + direction + "s: choose one with " + option + " NUMBER or " +
                      option + " NAME",
                  names);
  }
  if (IsNumber(selector)) {
    const auto number = static_cast<unsigned>(std::stoul(selector));
    if (number < names.size()) return {number, {}};
  }
  const std::string wanted = Lowered(selector);
  std::vector<unsigned> matches;
  for (unsigned i = 0; i < names.size(); ++i) {
    if (Lowered(names[i]) == wanted) return {i, {}};
    if (Lowered(names[i]).find(wanted) != std::string::npos) matches.push_back(i);
  }
  if (matches.size() == 1) return {matches[0], {}};
  const std::string problem = matches.empty() ? "no MIDI " + direction + " matches \"" + selector +
                                                    "\"; the " + direction + "s are:"
                                              : "\"" + selector + "\" names several MIDI " +
                                                    direction + "s; the " + direction + "s are:";
  return Refuse(problem, names);
}
