// The patch-name file formats the generate buttons write.
#pragma once

enum class ScriptFormat {
  Cubase,  // Steinberg Cubase patch-name script (.txt)
  Sonar,   // Cakewalk Sonar instrument definition (.ins)
};
