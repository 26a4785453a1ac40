// Rendering a writer's output in memory.
#include "generate/format_writer.h"

#include <sstream>

std::string Render(FormatWriter writer, const CPatchBank& bank, const CRenderOptions& options) {
  std::ostringstream out(std::ios::out | std::ios::binary);
  writer(out, bank, options);
  return out.str();
}
