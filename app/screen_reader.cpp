// Screen reader detection and the browser, per desktop.
#include "app/screen_reader.h"

#include <wx/utils.h>

#ifdef __WXGTK__
#include <gio/gio.h>

#include <cstdlib>
#endif

#ifdef __WXMSW__
#include <wx/msw/wrapwin.h>
#endif

#include "app/path_text.h"

#ifdef __WXGTK__

// Orca sets the accessibility bus's ScreenReaderEnabled while it runs. Without a session bus
// there is no accessibility bus either; asking then would only start one.
bool ScreenReaderRuns() {
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr) return false;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (bus == nullptr) return false;
  GVariant* answer = g_dbus_connection_call_sync(
      bus, "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Get",
      g_variant_new("(ss)", "org.a11y.Status", "ScreenReaderEnabled"), G_VARIANT_TYPE("(v)"),
      G_DBUS_CALL_FLAGS_NONE, 1000, nullptr, nullptr);
  g_object_unref(bus);
  if (answer == nullptr) return false;
  GVariant* value = nullptr;
  g_variant_get(answer, "(v)", &value);
  const bool enabled =
      g_variant_is_of_type(value, G_VARIANT_TYPE_BOOLEAN) != 0 && g_variant_get_boolean(value) != 0;
  g_variant_unref(value);
  g_variant_unref(answer);
  return enabled;
}

// xdg-open is the desktops' common way to the user's browser.
bool OpenInBrowser(const std::string& url) {
  const wxWCharBuffer target = FromCoreText(url).wc_str();
  const wchar_t* arguments[] = {L"xdg-open", target.data(), nullptr};
  return wxExecute(const_cast<wchar_t**>(arguments), wxEXEC_ASYNC) > 0;
}

#else

bool ScreenReaderRuns() {
#ifdef __WXMSW__
  BOOL running = FALSE;
  return ::SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0) != 0 && running != FALSE;
#else
  return false;
#endif
}

bool OpenInBrowser(const std::string& url) { return wxLaunchDefaultBrowser(FromCoreText(url)); }

#endif
