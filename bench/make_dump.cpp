// Writes a test dump of one kind (40, 4C or 50) for benchmarks and trials by hand.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/dump_builder.h"
#include "tests/support/test_files.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: quillmoth_make_dump 40|4C|50 OUT.syx\n");
    return 2;
  }
  const auto function = static_cast<std::uint8_t>(std::strtoul(argv[1], nullptr, 16));
  WriteFile(argv[2], AsText(BuildDump(function)));
  return 0;
}
