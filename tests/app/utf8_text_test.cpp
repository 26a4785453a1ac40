// The UTF-8 check the profile relies on, at the edges of each sequence length.
#include "app/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf8TextTest, AcceptsExactlyTheWellFormedSequences) {
  struct Case {
    const char* what;
    std::string bytes;
    bool wellFormed;
  };
  const Case cases[] = {
      {"nothing", "", true},
      {"ASCII with a NUL", std::string("a\0b", 3), true},
      {"the last of each length", "\x7F\xDF\xBF\xEF\xBF\xBF\xF4\x8F\xBF\xBF", true},
      {"the first of each length", "\xC2\x80\xE0\xA0\x80\xF0\x90\x80\x80", true},
      {"just below the surrogates", "\xED\x9F\xBF", true},
      {"a lone continuation byte", "\x80", false},
      {"overlong '/' in two bytes", "\xC0\xAF", false},
      {"overlong in three bytes", "\xE0\x9F\xBF", false},
      {"overlong in four bytes", "\xF0\x8F\xBF\xBF", false},
      {"a surrogate", "\xED\xA0\x80", false},
      {"U+110000", "\xF4\x90\x80\x80", false},
      {"F4 BF BB BF", "\xF4\xBF\xBB\xBF", false},
      {"a lead byte past F4", "\xF5\x80\x80\x80", false},
      {"cut off at the end", "ok\xE2\x82", false},
      {"cut off by ASCII", "\xE2\x82x", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsWellFormedUtf8(c.bytes), c.wellFormed) << c.what;
  }
}

}  // namespace
