// Rendering a writer's output in memory.
#include "generate/bank_writer.h"

#include <sstream>

std::string RenderWith(BankWriter writer, const CPatchBank& bank, const CSynthModel& synth) {
  std::ostringstream out(std::ios::out | std::ios::binary);
  writer(out, bank, synth);
  return out.str();
}
