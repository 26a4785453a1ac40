// What a screen reader is told about a control beyond what the toolkit derives from it.
#pragma once

#include <wx/stattext.h>
#include <wx/string.h>
#include <wx/window.h>

// The name a screen reader speaks for `window`, in place of its visible label.
void SetAccessibleName(wxWindow& window, const wxString& name);

// `window` as an alert: a box that tells rather than asks.
void MarkAsAlert(wxWindow& window);

// `window` as a rule between parts of a box: nothing to focus, nothing to read.
void MarkAsSeparator(wxWindow& window);

// A text read as itself. GTK takes a wxStaticText as the label of the next control that takes
// the keyboard, which is right for a field's label but wrong for a line of a box's message.
class CPlainText final : public wxStaticText {
 public:
  using wxStaticText::wxStaticText;

#ifdef __WXGTK__
 protected:
  bool GTKWidgetNeedsMnemonic() const override { return false; }
#endif
};
