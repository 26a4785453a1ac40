// UTF-8 paths as the ANSI code page shows them, for the Cubase script's comment line.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
// windows.h first
#include <gtest/gtest.h>

#include "generate/system_code_page.h"

namespace {

TEST(SystemCodePage, ConvertsUtf8ToCodePage1252WithoutLookAlikes) {
  if (::GetACP() != 1252) GTEST_SKIP() << "the cases are written for code page 1252";
  struct Case {
    const char* utf8;
    const char* ansi;
  };
  const Case cases[] = {
      {"", ""},
      {"C:\\Dumps\\bank 1.syx", "C:\\Dumps\\bank 1.syx"},
      {"caf\xc3\xa9 \xc3\x9c", "caf\xe9 \xdc"},  // "café Ü"
      {"\xe2\x82\xac", "\x80"},                  // the euro sign, where Latin-1 has none
      {"\xe6\x97\xa5\xe6\x9c\xac", "??"},        // "日本"
      {"\xef\xbc\xa1", "?"},                     // a full-width A, not best-fitted to "A"
      {"\xff", "?"},                             // no UTF-8 at all
  };
  for (const Case& c : cases) EXPECT_EQ(InSystemCodePage(c.utf8), c.ansi) << c.utf8;
}

}  // namespace
