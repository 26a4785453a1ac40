// The temporary's name: whose it is, and short enough for any name its target may have.
#include "generate/temporary_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TemporaryName, SaysWhoseItIsAndFitsWhereverTheTargetFits) {
  const std::string accents = "\xC3\xA9\xC3\xA9\xC3\xA9";  // three two-byte characters
  const std::string tail = ".quillmoth-000042.tmp";
  struct Case {
    std::string target;
    std::string expected;
  };
  const Case cases[] = {
      {"ms2000.txt", ".ms2000.txt" + tail},
      {std::string(233, 'n'), "." + std::string(233, 'n') + tail},
      {std::string(255, 'n'), "." + std::string(233, 'n') + tail},
      // The cut falls inside the second character, so it goes whole.
      {std::string(230, 'n') + accents, "." + std::string(230, 'n') + "\xC3\xA9" + tail},
      {std::string(231, 'n') + accents, "." + std::string(231, 'n') + "\xC3\xA9" + tail},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target.size());
    const std::string name = TemporaryName(c.target, 1000042);
    EXPECT_EQ(name, c.expected);
    EXPECT_LE(name.size(), kLongestFileName);
  }
}

}  // namespace
