// Accessible names and roles through GTK's ATK objects; Windows derives them from the controls.
#include "app/accessible.h"

#ifdef __WXGTK__
#include <gtk/gtk.h>

namespace {

AtkObject* AccessibleOf(wxWindow& window) {
  return gtk_widget_get_accessible(static_cast<GtkWidget*>(window.GetHandle()));
}

}  // namespace

void SetAccessibleName(wxWindow& window, const wxString& name) {
  atk_object_set_name(AccessibleOf(window), name.utf8_str());
}

void MarkAsAlert(wxWindow& window) { atk_object_set_role(AccessibleOf(window), ATK_ROLE_ALERT); }

void MarkAsSeparator(wxWindow& window) {
  window.DisableFocusFromKeyboard();
  window.SetCanFocus(false);
  atk_object_set_role(AccessibleOf(window), ATK_ROLE_SEPARATOR);
}

#else

void SetAccessibleName(wxWindow&, const wxString&) {}

void MarkAsAlert(wxWindow&) {}

void MarkAsSeparator(wxWindow& window) {
  window.DisableFocusFromKeyboard();
  window.SetCanFocus(false);
}

#endif
