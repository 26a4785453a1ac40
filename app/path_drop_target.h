// Fills a path field with the first file dropped on it.
#pragma once

#include <wx/dnd.h>
#include <wx/textctrl.h>

class CPathDropTarget final : public wxFileDropTarget {
 public:
  explicit CPathDropTarget(wxTextCtrl& field) : field_(field) {}

  bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& files) override {
    if (files.empty()) return false;
    field_.SetValue(files[0]);
    return true;
  }

 private:
  wxTextCtrl& field_;
};
