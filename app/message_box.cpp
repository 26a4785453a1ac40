// Message boxes. GTK 3 no longer draws the icon of its own message dialog, so there the
// toolkit's generic one is used, which does.
#include "app/message_box.h"

#include <wx/app.h>
#include <wx/msgdlg.h>

#ifdef __WXGTK__
#include <wx/generic/msgdlgg.h>
#endif

void ShowMessageBox(wxWindow* parent, const wxString& text, long icon) {
#ifdef __WXGTK__
  wxGenericMessageDialog box(parent, text, wxTheApp->GetAppName(), wxOK | icon | wxCENTRE);
  box.ShowModal();
#else
  wxMessageBox(text, wxTheApp->GetAppName(), wxOK | icon, parent);
#endif
}
