// Writes a 128-program dump with numbered names: the input of the end-to-end tests and of the
// package check.
#include <cstdio>

#include "tests/support/dump_builder.h"
#include "tests/support/test_files.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: quillmoth_write_dump OUT.syx\n");
    return 2;
  }
  WriteFile(argv[1], AsText(BuildDump(kFunctionPrograms)));
  return 0;
}
