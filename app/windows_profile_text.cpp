// Entry lines are rewritten value by value; sections, comments and blank lines pass unchanged.
#include "app/windows_profile_text.h"

#include <cstddef>
#include <vector>

namespace {

constexpr std::string_view kBlanks = " \t\v\f\r";

// Lines as wxWidgets' text buffer splits them: at CR LF, LF or a lone CR.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool IsQuote(char c) { return c == '"' || c == '\''; }

bool IsEntry(std::string_view line) {
  const std::string_view content = Trimmed(line);
  return !content.empty() && content[0] != '[' && content[0] != ';' && content[0] != '#';
}

// Where the name ends: the first '=' that no backslash escapes (wxFileConfig's rule), or npos.
std::size_t EscapedNameEnd(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\') {
      ++i;
    } else if (line[i] == '=') {
      return i;
    }
  }
  return std::string_view::npos;
}

// A value as the Windows profile functions read it.
std::string_view WindowsValue(std::string_view raw) {
  const std::string_view value = Trimmed(raw);
  if (value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// A value written so that WindowsValue() gives it back exactly.
std::string WindowsLineValue(std::string_view value) {
  const bool blankEnds = !value.empty() && (kBlanks.find(value.front()) != std::string_view::npos ||
                                            kBlanks.find(value.back()) != std::string_view::npos);
  const bool quoted = value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front();
  if (blankEnds || quoted) return "\"" + std::string(value) + "\"";
  return std::string(value);
}

// Always quoted, which wxFileConfig reads back whatever the value starts or ends with.
std::string WxLineValue(std::string_view value) {
  std::string escaped = "\"";
  for (const char c : value) {
    if (c == '\\' || c == '"') escaped += '\\';
    escaped += c;
  }
  return escaped + "\"";
}

// A value as wxFileConfig reads it: after the blanks that follow '=', with its escapes undone.
std::string WxValue(std::string_view raw) {
  const std::size_t first = raw.find_first_not_of(" \t\v\f");
  if (first == std::string_view::npos) return {};
  raw.remove_prefix(first);
  const bool quoted = raw.front() == '"';
  if (quoted) raw.remove_prefix(1);
  std::string value;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const char c = raw[i];
    if (c == '\\') {
      if (++i == raw.size()) break;
      switch (raw[i]) {
        case 'n':
          value += '\n';
          break;
        case 'r':
          value += '\r';
          break;
        case 't':
          value += '\t';
          break;
        case '\\':
        case '"':
          value += raw[i];
          break;
        default:  // wxFileConfig drops unknown escapes
          break;
      }
    } else if (c != '"' || !quoted) {
      value += c;
    }
  }
  return value;
}

}  // namespace

std::string WxProfileFromWindows(std::string_view windowsText) {
  std::string wxText;
  for (const std::string_view line : Lines(windowsText)) {
    const std::size_t equals = line.find('=');
    if (IsEntry(line) && equals != std::string_view::npos) {
      wxText.append(line.substr(0, equals + 1));
      wxText += WxLineValue(WindowsValue(line.substr(equals + 1)));
    } else {
      wxText.append(line);
    }
    wxText += '\n';
  }
  return wxText;
}

std::string WindowsProfileFromWx(std::string_view wxText) {
  std::string windowsText;
  for (const std::string_view line : Lines(wxText)) {
    const std::size_t equals = EscapedNameEnd(line);
    if (IsEntry(line) && equals != std::string_view::npos) {
      windowsText.append(line.substr(0, equals + 1));
      windowsText += WindowsLineValue(WxValue(line.substr(equals + 1)));
    } else {
      windowsText.append(line);
    }
    windowsText += "\r\n";
  }
  return windowsText;
}

bool FitsOnAProfileLine(std::string_view value) {
  return value.find_first_of("\r\n") == std::string_view::npos;
}
