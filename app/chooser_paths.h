// Where the file choosers start, and the extension a saved name gets from the chosen filter.
#pragma once

#include <wx/string.h>

struct CChooserStart {
  wxString folder;  // empty: the chooser's own default, the working folder
  wxString file;    // the name to offer in a save chooser; empty for none
};

// The folder of the path in a field, when that folder exists; with `withFileName`, the field's
// file name too. A field naming an existing folder starts there, with no name.
CChooserStart ChooserStartFor(const wxString& fieldText, bool withFileName);

// The script chooser's filters are Text (.txt), INS (.ins), those of the More menu's formats
// (.reabank, .midnam, .json, .csv) and All; a name chosen without an extension gets the one of
// its filter, none for All or an unknown filter.
wxString WithFilterExtension(const wxString& path, int filterIndex);
