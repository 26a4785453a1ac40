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

#elif defined(__WXMSW__)

#include <wx/msw/wrapwin.h>

// The annotation service's GUIDs, defined here: liboleacc and libuuid clash over them.
#include <initguid.h>

#include <oleacc.h>

// Dynamic annotation: the name MSAA reports for the control, in place of its text. COM is
// running, as wx starts OLE for every application.
void SetAccessibleName(wxWindow& window, const wxString& name) {
  IAccPropServices* services = nullptr;
  if (FAILED(::CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, reinterpret_cast<void**>(&services))))
    return;
  services->SetHwndPropStr(static_cast<HWND>(window.GetHWND()), static_cast<DWORD>(OBJID_CLIENT),
                           CHILDID_SELF, PROPID_ACC_NAME, name.wc_str());
  services->Release();
}

void MarkAsAlert(wxWindow&) {}

void MarkAsSeparator(wxWindow& window) {
  window.DisableFocusFromKeyboard();
  window.SetCanFocus(false);
}

#else

void SetAccessibleName(wxWindow&, const wxString&) {}

void MarkAsAlert(wxWindow&) {}

void MarkAsSeparator(wxWindow& window) {
  window.DisableFocusFromKeyboard();
  window.SetCanFocus(false);
}

#endif
