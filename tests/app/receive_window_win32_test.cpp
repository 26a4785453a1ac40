// The receive window on Windows, where WinMM lists the ports: with none (as under Wine without a
// sound system) it says so plainly, offers nothing to press and saves nothing.
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/stattext.h>

#include <string>

#include "app/profile_store.h"
#include "app/receive_dlg.h"
#include "tests/support/test_files.h"

namespace {

TEST(ReceiveWindow, SaysNoMidiPortsFoundWhenWinMmHasNone) {
  CTempFolder folder;
  CProfileStore profile(folder.File("quillmoth.ini"));
  CReceiveDlg window(nullptr, profile, wxString::FromUTF8(folder.File("earlier.syx")),
                     CSynthModel());
  auto* status = dynamic_cast<wxStaticText*>(window.FindWindow("status"));
  ASSERT_NE(status, nullptr);
  const std::string text = status->GetLabel().utf8_string();
  EXPECT_EQ(text.rfind("no MIDI ports found", 0), 0u) << text;
  EXPECT_FALSE(window.FindWindow("receive")->IsEnabled());
  EXPECT_FALSE(window.Received().has_value());
  EXPECT_EQ(folder.EntryCount(), 0u);
}

}  // namespace
