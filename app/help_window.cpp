// The help window's own ways: input, keys, icon, accessible names.
#include "app/help_window.h"

#include <wx/html/helpwnd.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include "app/accessible.h"
#include "app/app_icon.h"

namespace {

constexpr char kSearchFieldName[] = "Search for";

// GTK gives a modal dialog the input of every window in its GTK window group, and a window
// manager such as openbox keeps a modal dialog without a parent above, and focused instead of,
// every window of its X window group. So the help window gets a group of its own in both, and
// takes input while the dialog waits in its modal loop. Windows disables only the windows that
// exist when a dialog becomes modal, which the help window, made later, is not.
void KeepOwnInput(wxFrame& frame) {
#ifdef __WXGTK__
  GtkWidget* widget = GTK_WIDGET(frame.GetHandle());
  GtkWindowGroup* group = gtk_window_group_new();
  gtk_window_group_add_window(group, GTK_WINDOW(widget));
  g_object_unref(group);
  gtk_widget_realize(widget);
  GdkWindow* window = gtk_widget_get_window(widget);
  gdk_window_set_group(window, window);
#else
  static_cast<void>(frame);
#endif
}

// The toolbar's buttons show only pictures; a screen reader says what their tooltips say.
void NameToolbarButtons(wxToolBar& toolbar) {
  for (size_t at = 0; at < toolbar.GetToolsCount(); ++at) {
    const wxToolBarToolBase* tool = toolbar.GetToolByPos(static_cast<int>(at));
    if (tool == nullptr || !tool->IsButton()) continue;
#ifdef __WXGTK__
    GtkToolItem* item = gtk_toolbar_get_nth_item(toolbar.GTKGetToolbar(), static_cast<gint>(at));
    GtkWidget* button = item != nullptr ? gtk_bin_get_child(GTK_BIN(item)) : nullptr;
    if (button != nullptr) {
      atk_object_set_name(gtk_widget_get_accessible(button), tool->GetShortHelp().utf8_str());
    }
#endif
  }
}

// wx asks for 22 x 22 pixels, which wxMSW keeps as that many pixels of a 96 DPI screen: at 144
// DPI the pictures shrank to 15. With no size asked for, the toolbar scales its pictures to the
// screen's DPI itself. GTK keeps the pictures at their size already.
void FitToolbarPicturesToDpi(wxToolBar& toolbar) {
#ifdef __WXMSW__
  toolbar.SetToolBitmapSize(wxSize(0, 0));
  toolbar.Realize();
#else
  static_cast<void>(toolbar);
#endif
}

// The search page's field, the window's only one.
wxTextCtrl* FindSearchField(wxWindow& window) {
  for (wxWindow* child : window.GetChildren()) {
    if (auto* field = dynamic_cast<wxTextCtrl*>(child)) return field;
    if (wxTextCtrl* field = FindSearchField(*child)) return field;
  }
  return nullptr;
}

}  // namespace

void PrepareHelpWindow(wxHtmlHelpFrame& frame) {
  frame.SetIcons(AppIcons());
  KeepOwnInput(frame);
  wxHtmlHelpWindow& help = *frame.GetHelpWindow();
  if (wxToolBar* toolbar = help.GetToolBar()) {
    FitToolbarPicturesToDpi(*toolbar);
    NameToolbarButtons(*toolbar);
  }
  if (wxTextCtrl* search = FindSearchField(help)) SetAccessibleName(*search, kSearchFieldName);
  // Escape closes it, as it closes the dialogs.
  frame.Bind(wxEVT_CHAR_HOOK, [&frame](wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE && event.GetModifiers() == wxMOD_NONE) {
      frame.Close();
      return;
    }
    event.Skip();
  });
}
