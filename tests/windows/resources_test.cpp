// The dialog program's Windows resources, read back from this test program, which carries them.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
// windows.h first
#include <commctrl.h>
#include <gtest/gtest.h>

#include <cwctype>
#include <set>
#include <string>
#include <vector>

namespace {

std::wstring OwnPath() {
  std::wstring path(MAX_PATH, L'\0');
  path.resize(::GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
  return path;
}

TEST(WindowsResources, VersionResourceCarriesTheProjectVersion) {
  const std::wstring path = OwnPath();
  DWORD ignored = 0;
  std::vector<char> data(::GetFileVersionInfoSizeW(path.c_str(), &ignored));
  ASSERT_FALSE(data.empty());
  ASSERT_TRUE(::GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(data.size()), data.data()));

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT size = 0;
  ASSERT_TRUE(::VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &size));
  for (const DWORD* numbers : {&fixed->dwFileVersionMS, &fixed->dwProductVersionMS}) {
    const std::string version =
        std::to_string(HIWORD(numbers[0])) + "." + std::to_string(LOWORD(numbers[0])) + "." +
        std::to_string(HIWORD(numbers[1])) + "." + std::to_string(LOWORD(numbers[1]));
    EXPECT_EQ(version, QUILLMOTH_VERSION);
  }

  const char* text = nullptr;
  ASSERT_TRUE(::VerQueryValueA(data.data(), "\\StringFileInfo\\040904B0\\ProductVersion",
                               reinterpret_cast<void**>(const_cast<char**>(&text)), &size));
  EXPECT_STREQ(text, QUILLMOTH_VERSION);
}

// The icon group's directory: a header of three words, then one 14-byte entry per image.
TEST(WindowsResources, Icon128HoldsA16And32PixelImage) {
  const HRSRC found = ::FindResourceA(nullptr, MAKEINTRESOURCEA(128), RT_GROUP_ICON);
  ASSERT_NE(found, nullptr);
  const auto* directory = static_cast<const BYTE*>(::LockResource(::LoadResource(nullptr, found)));
  ASSERT_NE(directory, nullptr);
  const int count = directory[4] | directory[5] << 8;
  std::set<int> sizes;
  for (int i = 0; i < count; ++i) sizes.insert(directory[6 + 14 * i]);
  EXPECT_EQ(sizes.count(16), 1u);
  EXPECT_EQ(sizes.count(32), 1u);
  EXPECT_NE(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(128), IMAGE_ICON, 16, 16,
                         LR_DEFAULTCOLOR),
            nullptr);
}

TEST(WindowsResources, ManifestLoadsCommonControls6SideBySide) {
  ::InitCommonControls();
  std::wstring loaded(MAX_PATH, L'\0');
  loaded.resize(::GetModuleFileNameW(::GetModuleHandleW(L"comctl32.dll"), loaded.data(), MAX_PATH));
  for (wchar_t& c : loaded) c = static_cast<wchar_t>(std::towlower(c));
  // Without the manifest the loader takes version 5 from the system folder.
  EXPECT_NE(loaded.find(L"\\winsxs\\"), std::wstring::npos) << loaded;
  EXPECT_NE(loaded.find(L"common-controls_6595b64144ccf1df_6."), std::wstring::npos) << loaded;
}

// Windows takes the awareness and long paths from these settings of the process's activation
// context.
TEST(WindowsResources, ManifestAsksForPerMonitorDpiAwarenessAndLongPaths) {
  struct Case {
    const wchar_t* space;
    const wchar_t* name;
    const wchar_t* value;
  };
  const Case cases[] = {
      {L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"dpiAwareness",
       L"PerMonitorV2, PerMonitor"},
      {L"http://schemas.microsoft.com/SMI/2005/WindowsSettings", L"dpiAware", L"true/pm"},
      {L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"longPathAware", L"true"},
  };
  for (const Case& c : cases) {
    wchar_t value[64] = {};
    SIZE_T size = 0;
    EXPECT_TRUE(::QueryActCtxSettingsW(0, nullptr, c.space, c.name, value, 64, &size)) << c.name;
    EXPECT_STREQ(value, c.value);
  }
}

}  // namespace
