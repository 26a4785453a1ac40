// Message boxes.
#include "app/message_box.h"

#include <algorithm>
#include <vector>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "app/accessible.h"

#ifdef __WXGTK__

namespace {

// About 60 characters make a comfortable line; the rest of the box (icon, margins) takes about
// 120 pixels more, which the screen must leave room for.
constexpr int kReadableCharacters = 60;
constexpr int kBoxOutsideText = 120;

wxString IconName(long style) {
  if ((style & wxICON_MASK) == wxICON_WARNING) return "Warning";
  if ((style & wxICON_MASK) == wxICON_QUESTION) return "Question";
  if ((style & wxICON_MASK) == wxICON_ERROR) return "Error";
  return "Information";
}

}  // namespace

CMessageBox::CMessageBox(wxWindow* parent, const wxString& text, long icon)
    : wxGenericMessageDialog(parent, text, wxTheApp->GetAppName(), wxOK | icon | wxCENTRE),
      text_(text) {}

// The lines in one label, which shows them just as the labels did, so that the text is read
// whole and labels nothing; the icon says what kind of message it is.
void CMessageBox::AddMessageDialogCheckBox(wxSizer*) {
  MarkAsAlert(*this);
  std::vector<wxWindow*> lines;
  for (wxWindow* child : GetChildren()) {
    if (dynamic_cast<wxStaticText*>(child) != nullptr) lines.push_back(child);
    if (dynamic_cast<wxStaticBitmap*>(child) != nullptr) {
      SetAccessibleName(*child, IconName(GetMessageDialogStyle()));
    }
  }
  if (lines.empty()) return;
  wxSizer* column = lines.front()->GetContainingSizer();
  auto* text = new CPlainText(this, wxID_ANY, wxString());
  text->SetLabelText(GetMessage());
  SetAccessibleName(*text, text_);
  if (column != nullptr) column->Prepend(text);
  for (wxWindow* line : lines) line->Destroy();
}

int CMessageBox::ShowModal() {
  wxMemoryDC measure;
  measure.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
  const int display = GetParent() != nullptr ? wxDisplay::GetFromWindow(GetParent()) : wxNOT_FOUND;
  const wxRect screen =
      wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
  const int width = std::max(
      measure.GetCharWidth() * 10,
      std::min(measure.GetCharWidth() * kReadableCharacters, screen.GetWidth() - kBoxOutsideText));
  SetMessage(WrapText(text_, width, [&measure](const wxString& line) {
    return measure.GetTextExtent(line).GetWidth();
  }));
  return wxGenericMessageDialog::ShowModal();
}

void ShowMessageBox(wxWindow* parent, const wxString& text, long icon) {
  CMessageBox box(parent, text, icon);
  box.ShowModal();
}

#else

// The system's own message box wraps its text to the screen.
void ShowMessageBox(wxWindow* parent, const wxString& text, long icon) {
  wxMessageBox(text, wxTheApp->GetAppName(), wxOK | icon, parent);
}

#endif
