// The help book: wx's HTML help in a modal dialog, since the main dialog is modal itself.
#include "app/help_book.h"

#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

#include "app/path_text.h"

std::string FindHelpBook() {
  const wxFileName executable(wxStandardPaths::Get().GetExecutablePath());
  const wxString folder = executable.GetPath();
  for (const wxString& candidate :
       {folder + "/help/quillmoth.hhp", folder + "/../share/quillmoth/help/quillmoth.hhp"}) {
    if (wxFileName::FileExists(candidate)) return ToCoreText(candidate);
  }
  return {};
}

bool ShowHelpTopic(const std::string& book, int context, wxWindow* parent) {
  if (book.empty()) return false;
  wxHtmlHelpController help(wxHF_DEFAULT_STYLE | wxHF_DIALOG | wxHF_MODAL, parent);
  {
    // A missing or broken book is reported by the caller's own message, not by wxLog's.
    wxLogNull quiet;
    if (!help.AddBook(wxFileName(FromCoreText(book)))) return false;
  }
  // A book without the topic is not the help this dialog asked for.
  if (help.GetHelpData()->FindPageById(context).empty()) return false;
  return help.Display(context);
}
