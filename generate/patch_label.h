// The front-panel name of a program slot: bank letter and number, A01 to H16.
#pragma once

#include <string>

std::string PatchLabel(int index);
