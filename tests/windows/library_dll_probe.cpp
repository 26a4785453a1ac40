// A program that imports zlib1.dll, as quillmoth.exe once did: the import check must refuse it.
#include <zlib.h>

#include <cstdio>

int main() { return std::puts(zlibVersion()) < 0; }
