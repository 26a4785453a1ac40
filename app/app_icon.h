// Icon 128, the application icon, from the PNG images built into the program.
#pragma once

#include <wx/bitmap.h>
#include <wx/iconbndl.h>

// The 16 x 16 and 32 x 32 images, for the window's title bar and task bar.
wxIconBundle AppIcons();
// The 32 x 32 image, as the About box shows it.
wxBitmap AppIconBitmap();
