// The help pages in the colours of the desktop's theme.
#include "app/help_page_colours.h"

#include <wx/html/htmlcell.h>
#include <wx/html/winpars.h>
#include <wx/settings.h>

namespace {

// The body tag as wxHTML's own handler reads it, with the theme's colours in place of the
// defaults. The book's pages set no colours of their own.
class CThemedBodyHandler final : public wxHtmlWinTagHandler {
 public:
  wxString GetSupportedTags() override { return "BODY"; }

  bool HandleTag(const wxHtmlTag&) override {
    const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    const wxColour background = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    m_WParser->SetActualColor(text);
    m_WParser->GetContainer()->InsertCell(new wxHtmlColourCell(text));
    m_WParser->SetLinkColor(LinkColour(background));
    m_WParser->GetContainer()->InsertCell(
        new wxHtmlColourCell(background, wxHTML_CLR_TRANSPARENT_BACKGROUND));
    if (wxHtmlWindowInterface* window = m_WParser->GetWindowInterface()) {
      window->SetHTMLBackgroundColour(background);
    }
    return false;
  }

 private:
  // Blue as links are, light enough to read on a dark background.
  static wxColour LinkColour(const wxColour& background) {
    return background.GetLuminance() < 0.5 ? wxColour(0x8a, 0xb4, 0xf8)
                                           : wxColour(0x1a, 0x4f, 0xb8);
  }
};

}  // namespace

void UseThemeColours(wxHtmlWindow& page) {
  page.GetParser()->AddTagHandler(new CThemedBodyHandler);
  page.SetHTMLBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
}
