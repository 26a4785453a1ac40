// Patch names as other programs want to see them: trimmed, in UTF-8, quoted for each syntax.
#pragma once

#include <string>
#include <string_view>

// The padding the synth stores after a name; leading spaces stay.
std::string TrimTrailingSpaces(std::string_view text);
// Every byte read as Latin-1, so that no name can make the output invalid UTF-8.
std::string Latin1ToUtf8(std::string_view latin1);
// C0 controls, DEL and the Latin-1 C1 range become spaces, for formats that hold a name on one
// line or in an XML attribute.
std::string ControlsToSpaces(std::string_view latin1);

// A name for one line or one XML attribute: controls as spaces, no padding, UTF-8.
std::string LineSafeName(std::string_view rawName);
// A name with every byte kept, only the padding dropped, UTF-8.
std::string ExactName(std::string_view rawName);

// Escapes & < > " ' for element text and attribute values alike.
std::string XmlEscape(std::string_view utf8);
// A JSON string literal, quotes included.
std::string JsonQuote(std::string_view utf8);
// An RFC 4180 field, always quoted (a spreadsheet set to split at ';' keeps the name whole).
std::string CsvQuote(std::string_view utf8);
