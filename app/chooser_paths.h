// Where the file choosers start, and the extension a saved name gets from the chosen filter.
#pragma once

#include <wx/string.h>

struct CChooserStart {
  wxString folder;  // empty: the chooser's own default, the working folder
  wxString file;    // the name to offer in a save chooser; empty for none
};

// Where a chooser starts for the path in a field: the nearest folder of it that exists, and with
// `withFileName` the field's file name too. A field naming an existing folder starts there, with
// no name.
CChooserStart ChooserStartFor(const wxString& fieldText, bool withFileName);

// The script chooser starts at the script field's path; with that field empty, beside the dump,
// offering the dump's name without its extension (the chosen filter gives the extension).
CChooserStart ScriptChooserStartFor(const wxString& scriptField, const wxString& dumpField);

// The script chooser's filters: one for each format the dialog writes, in the table's order
// ("Text Files (*.txt)|*.txt|INS Files (*.ins)|*.ins|"), then All.
wxString ScriptWildcard();

// A name chosen in the script chooser without an extension gets the one of its filter, none for
// All or an unknown filter.
wxString WithFilterExtension(const wxString& path, int filterIndex);
