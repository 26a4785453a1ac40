// Follows the focus through the dialog's children and hands it back.
#include "app/focus_memory.h"

CFocusMemory::CFocusMemory(wxTopLevelWindow& dialog) : dialog_(dialog) {
  dialog_.Bind(wxEVT_CHILD_FOCUS, &CFocusMemory::OnChildFocus, this);
}

void CFocusMemory::OnChildFocus(wxChildFocusEvent& event) {
  wxWindow* focused = wxWindow::FindFocus();
  if (focused != nullptr && focused != &dialog_ && focused->AcceptsFocusFromKeyboard()) {
    last_ = focused;
  }
  event.Skip();
}

void CFocusMemory::Restore() {
  wxWindow* target = last_.get();
  if (target == nullptr) return;
#ifdef __WXMSW__
  // The dialog hands the focus to this window when it is activated again, which on Windows may
  // happen only after the box has gone.
  dialog_.WXSetPendingFocus(target);
#endif
  target->SetFocus();
}
