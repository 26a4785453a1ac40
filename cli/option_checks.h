// The checks of option values, each with the text that completes "--option ..." in a usage error.
#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

// One of `allowed`, in any case; the value becomes the allowed word itself.
// Refused: "\"xml\" is not one of text, json, csv".
CLI::Validator OneOf(const std::vector<std::string>& allowed);
// A MIDI channel, 1 to 16.
CLI::Validator ChannelNumber();
// A model name a MIDI Name Document can carry.
CLI::Validator MidnamModel();
// Throws the usage error for a MIDI system this build does not know (none known: any goes).
void CheckMidiSystem(const std::string& api, const std::vector<std::string>& known);
