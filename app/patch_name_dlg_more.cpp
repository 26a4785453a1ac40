// The main dialog's More menu: its button, the context menu, the Windows system menu, the synth
// choice and the receive window.
#include <wx/menu.h>

#include "app/app_texts.h"
#include "app/message_box.h"
#include "app/more_menu.h"
#include "app/patch_name_dlg.h"
#include "app/resource_ids.h"
#include "generate/messages.h"
#ifdef QUILLMOTH_APP_MIDI
#include "app/receive_dlg.h"
#endif

#ifdef __WXMSW__
#include <wx/msw/wrapwin.h>

void CPatchNameDlg::AppendMoreEntries(WXHMENU menu) {
  const auto systemMenu = static_cast<HMENU>(menu);
  for (const CMoreItem& item : MoreItems()) {
    if (item.kind == CMoreItem::Kind::Separator) {
      ::AppendMenuW(systemMenu, MF_SEPARATOR, 0, nullptr);
    } else {
      ::AppendMenuW(systemMenu, MF_STRING, SystemMenuCommand(item.id), item.text.wc_str());
    }
  }
}
#endif

void CPatchNameDlg::OnMore(wxCommandEvent&) {
  const wxWindow* more = FindWindow(kIdMore);
  ShowMoreMenu(more->GetPosition() + wxPoint(0, more->GetSize().GetHeight()));
}

void CPatchNameDlg::OnMoreEntry(wxCommandEvent& event) { RunMoreEntry(event.GetId()); }

// Right click, Shift+F10 and the Menu key; a position of -1, -1 comes from the keyboard.
void CPatchNameDlg::OnContextMenu(wxContextMenuEvent& event) {
  const wxPoint position = event.GetPosition();
  ShowMoreMenu(position == wxDefaultPosition ? wxDefaultPosition : ScreenToClient(position));
}

void CPatchNameDlg::ShowMoreMenu(wxPoint position) {
  if (position == wxDefaultPosition) {
    const wxWindow* focused = FindFocus();
    position = focused && focused->GetParent() == this ? focused->GetPosition() : wxPoint(0, 0);
  }
  const auto menu = CreateMoreMenu(synth_.GetSynth());
  PopupMenu(menu.get(), position);
  focus_.Restore();
}

void CPatchNameDlg::RunMoreEntry(int id) {
  if (const CFormat* format = MoreFormat(id)) {
    Generate(*format);
  } else if (const auto synth = MoreSynth(id)) {
    ChooseSynth(CSynthModel(*synth));
    profile_.WriteProfileString(kProfileSection, kProfileSynthKey, synth_.GetOption());
  } else if (IsMoreReceive(id)) {
    Receive();
  }
}

void CPatchNameDlg::ChooseSynth(const CSynthModel& synth) {
  synth_ = synth;
#ifdef __WXMSW__
  if (const HMENU systemMenu = ::GetSystemMenu(static_cast<HWND>(GetHWND()), FALSE)) {
    const auto& rows = SynthRows();
    ::CheckMenuRadioItem(systemMenu, SystemMenuCommand(MoreSynthId(rows.front().synth)),
                         SystemMenuCommand(MoreSynthId(rows.back().synth)),
                         SystemMenuCommand(MoreSynthId(synth.GetSynth())), MF_BYCOMMAND);
  }
#endif
}

void CPatchNameDlg::Receive() {
#ifdef QUILLMOTH_APP_MIDI
  CReceiveDlg window(this, profile_, sysexField_->GetValue(), synth_, midiSystem_);
  if (window.ShowModal() == wxID_OK && window.Received()) {
    sysexField_->SetValue(window.Received()->path);
    if (const auto& answer = window.Received()->answer) {
      ChooseSynth(*answer);
      profile_.WriteProfileString(kProfileSection, kProfileSynthKey, synth_.GetOption());
    }
  }
#else
  ShowMessageBox(this, kNoMidiInThisBuild, wxICON_WARNING);
#endif
  focus_.Restore();
}
