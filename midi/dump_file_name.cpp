// Received dumps' names.
#include "midi/dump_file_name.h"

std::string DumpFileName(const char* model, DumpKind kind, const std::tm& when) {
  char time[32];
  std::strftime(time, sizeof time, "%Y-%m-%d %H-%M", &when);
  return std::string(model) + " " + DumpKindName(kind) + " " + time + ".syx";
}
