// The checks of option values.
#include "cli/option_checks.h"

#include <algorithm>
#include <cctype>

#include "cli/usage.h"
#include "generate/midnam_writer.h"

namespace {

std::string Lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

CLI::Validator OneOf(const std::vector<std::string>& allowed) {
  return CLI::Validator(
      [allowed](std::string& value) {
        const auto found = std::find_if(allowed.begin(), allowed.end(), [&value](const auto& word) {
          return Lowered(word) == Lowered(value);
        });
        if (found == allowed.end()) {
          return "\"" + value + "\" is not one of " + Joined(allowed, ", ");
        }
        value = *found;
        return std::string();
      },
      "");
}

CLI::Validator ChannelNumber() {
  return CLI::Validator(
      [](const std::string& value) {
        const bool digits = !value.empty() && value.size() <= 2 &&
                            value.find_first_not_of("0123456789") == std::string::npos;
        const int channel = digits ? std::stoi(value) : 0;
        return channel >= 1 && channel <= 16 ? std::string() : std::string("takes 1 to 16");
      },
      "");
}

CLI::Validator MidnamModel() {
  return CLI::Validator(
      [](const std::string& value) {
        return IsMidnamModel(value)
                   ? std::string()
                   : std::string("takes a name without control characters or spaces at either end");
      },
      "");
}

void CheckMidiSystem(const std::string& api, const std::vector<std::string>& known) {
  if (api.empty() || known.empty() || std::find(known.begin(), known.end(), api) != known.end()) {
    return;
  }
  throw CLI::ValidationError("unknown MIDI system \"" + api + "\": this build knows " +
                             Joined(known, ", "));
}
