// The help's formatter.
#include "cli/help_formatter.h"

#include <sstream>

std::string Wrapped(const std::string& text, std::size_t width) {
  std::istringstream words(text);
  std::string wrapped;
  std::string line;
  std::string word;
  while (words >> word) {
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      wrapped += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  return wrapped + line;
}

std::string CHelpFormatter::make_option_opts(const CLI::Option* option) const {
  const std::string type = option->get_type_name();
  const bool named = option->nonpositional() && option->get_items_expected_max() > 0;
  return named && !type.empty() ? " " + type : "";
}

// CLI11 starts each line after the first at the description's column itself.
std::string CHelpFormatter::make_option_desc(const CLI::Option* option) const {
  return Wrapped(CLI::Formatter::make_option_desc(option), kHelpWidth - get_column_width());
}
