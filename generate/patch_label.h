// The front-panel name of a program slot: bank letter and number, A01 to H16.
#pragma once

#include <string>

// The MS2000's label; CSynthModel::Label() has the microKORG's too.
std::string PatchLabel(int index);
