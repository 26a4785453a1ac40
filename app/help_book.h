// The HTML help book that F1 opens.
#pragma once

#include <string>

#include <wx/window.h>

// Beside a built executable (help/quillmoth.hhp) or where it is installed
// (../share/quillmoth/help/quillmoth.hhp); empty when neither exists.
std::string FindHelpBook();

// Opens `book` modally over `parent` at topic `context`; false when the book cannot be loaded
// or has no such topic.
bool ShowHelpTopic(const std::string& book, int context, wxWindow* parent);
