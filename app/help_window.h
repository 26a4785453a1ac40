// The help window's own ways: its input beside a modal dialog, its keys, its icon, and what a
// screen reader learns of its buttons.
#pragma once

#include <wx/html/helpfrm.h>

// Done once, when the window is made and before it is first shown.
void PrepareHelpWindow(wxHtmlHelpFrame& frame);
