// The profile in the encodings Windows' own profile functions and Notepad write.
#include "app/profile_encoding.h"

#include <gtest/gtest.h>
#ifdef _WIN32
#include <wx/msw/wrapwin.h>
#endif

#include <optional>
#include <string>
#include <string_view>

#include "app/profile_store.h"
#include "generate/messages.h"
#include "tests/support/test_files.h"

namespace {

// "[quillmru]" with "script=Müller €.txt", as each editor saves it.
constexpr char kUtf8[] = "[quillmru]\r\nscript=M\xC3\xBCller \xE2\x82\xAC.txt\r\n";
const std::string kCp1252 = "[quillmru]\r\nscript=M\xFCller \x80.txt\r\n";

// UTF-16 little-endian after its mark.
std::string Utf16Little(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  for (const char16_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}
const std::string kUtf16Little = Utf16Little(u"[quillmru]\r\nscript=M\u00FCller \u20AC.txt\r\n");

std::string BigEndian(const std::string& little) {
  std::string big = little;
  for (std::size_t at = 0; at + 1 < big.size(); at += 2) std::swap(big[at], big[at + 1]);
  return big;
}

// kCp1252 read as the system reads it: on Windows in its ANSI code page (the expected text is
// that of code page 1252), elsewhere not at all.
std::optional<std::string> Cp1252AsRead() {
#ifdef _WIN32
  if (::GetACP() != 1252) return SystemCodePageAsUtf8(kCp1252);
  return kUtf8;
#else
  return std::nullopt;
#endif
}

TEST(ProfileEncoding, ReadsWhatWindowsReadsAndNothingElse) {
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<std::string> text;
  };
  const std::optional<std::string> nothing;
  const Case cases[] = {
      {"UTF-8", kUtf8, kUtf8},
      {"UTF-8 after its mark", std::string("\xEF\xBB\xBF") + kUtf8, kUtf8},
      {"UTF-16 little-endian after its mark", kUtf16Little, kUtf8},
      {"UTF-16 big-endian after its mark", BigEndian(kUtf16Little), kUtf8},
      {"UTF-16 with a surrogate pair", std::string("\xFF\xFE\x3D\xD8\x0D\xDE", 6),
       "\xF0\x9F\x98\x8D"},
      {"an empty file", "", ""},
      {"the code page", kCp1252, Cp1252AsRead()},
      {"UTF-16 of odd length", kUtf16Little + "x", nothing},
      {"UTF-16 with a lone high surrogate", Utf16Little(u"\xD83Dx"), nothing},
      {"UTF-16 with a lone low surrogate", Utf16Little(u"a\xDE0D"), nothing},
      {"a zero byte", std::string("[quillmru]\nscript=a\0b\n", 22), nothing},
      {"UTF-16 holding a zero", Utf16Little(std::u16string(u"x\0y", 3)), nothing},
      {"a control character", "[quillmru]\nscript=a\x1B[2Jb\n", nothing},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProfileTextAsUtf8(c.bytes), c.text) << c.what;
  }
}

TEST(ProfileEncoding, AUtf16ProfileFillsTheFieldAndIsSavedAsUtf8) {
  const CTempFolder folder;
  const std::string path = folder.File("quillmoth.ini");
  WriteFile(path, kUtf16Little);
  CProfileStore profile(path);
  EXPECT_EQ(profile.GetProfileString(kProfileSection, kProfileScriptKey, ""),
            "M\xC3\xBCller \xE2\x82\xAC.txt");
  ASSERT_TRUE(profile.WriteProfileString(kProfileSection, kProfileSysExKey, "b.syx"));
  const std::string saved = ReadFile(path);
  EXPECT_NE(saved.find("script=M\xC3\xBCller \xE2\x82\xAC.txt"), std::string::npos) << saved;
  EXPECT_EQ(CProfileStore(path).GetProfileString(kProfileSection, kProfileSysExKey, ""), "b.syx");
}

}  // namespace
