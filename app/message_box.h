// The application's message box: text, the application name as caption, one OK button, an icon.
#pragma once

#include <wx/msgdlg.h>
#include <wx/string.h>
#include <wx/window.h>

#ifdef __WXGTK__
#include <wx/generic/msgdlgg.h>

// GTK 3 no longer draws the icon of its own message dialog, so the toolkit's generic one is used,
// which does; it keeps each line of the text whole, so the text is wrapped here, to a readable
// width that also fits the screen. A screen reader meets it as an alert, its text as one label.
class CMessageBox final : public wxGenericMessageDialog {
 public:
  CMessageBox(wxWindow* parent, const wxString& text, long icon);

  int ShowModal() override;
  // The text as it was given; GetMessage() has the line breaks of the wrapping.
  const wxString& GetText() const { return text_; }

 protected:
  // Called once the text is laid out, one label a line, and before the buttons.
  void AddMessageDialogCheckBox(wxSizer* sizer) override;

 private:
  wxString text_;
};
#endif

// Lines of at most `maxWidth` as `measure` (text to pixels) counts them, broken at spaces, or
// within a word longer than a line; the text's own line breaks are kept.
template <typename Measure>
wxString WrapText(const wxString& text, int maxWidth, Measure measure);

// `icon` is wxICON_WARNING or wxICON_INFORMATION. Modal over `parent`.
void ShowMessageBox(wxWindow* parent, const wxString& text, long icon);

template <typename Measure>
wxString WrapText(const wxString& text, int maxWidth, Measure measure) {
  wxString wrapped;
  wxString line;
  const auto flush = [&wrapped, &line](bool more) {
    wrapped += line;
    if (more) wrapped += '\n';
    line.clear();
  };
  const wxArrayString paragraphs = wxSplit(text, '\n', '\0');
  for (std::size_t paragraph = 0; paragraph < paragraphs.size(); ++paragraph) {
    for (const wxString& word : wxSplit(paragraphs[paragraph], ' ', '\0')) {
      const wxString candidate = line.empty() ? word : line + ' ' + word;
      if (measure(candidate) <= maxWidth) {
        line = candidate;
        continue;
      }
      if (!line.empty()) flush(true);
      // A word wider than a line is cut where it no longer fits.
      for (const wxUniChar c : word) {
        if (!line.empty() && measure(line + c) > maxWidth) flush(true);
        line += c;
      }
    }
    flush(paragraph + 1 < paragraphs.size());
  }
  return wrapped;
}
