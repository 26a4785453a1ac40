// How quillmoth-cli's help shows a command's arguments and options: a value by its name alone,
// as the usage lines show it, and each description wrapped so that no line passes 80 columns.
#pragma once

#include <CLI/CLI.hpp>
#include <cstddef>
#include <string>

inline constexpr std::size_t kHelpWidth = 80;
// Where the descriptions start.
inline constexpr std::size_t kHelpColumn = 26;

// `text` broken at its spaces into lines of at most `width` characters (a longer word keeps its
// own line), joined with newlines.
std::string Wrapped(const std::string& text, std::size_t width);

class CHelpFormatter final : public CLI::Formatter {
 public:
  CHelpFormatter() { column_width(kHelpColumn); }
  std::string make_option_opts(const CLI::Option* option) const override;
  std::string make_option_desc(const CLI::Option* option) const override;
};
