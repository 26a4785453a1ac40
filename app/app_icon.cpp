// The application icon, decoded from the PNG bytes embedded at build time.
#include "app/app_icon.h"

#include <wx/icon.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include "app_icon_data.h"  // generated from resources/quillmoth-16.png and -32.png

namespace {

wxBitmap Decode(const unsigned char* png, std::size_t size) {
  if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
  wxMemoryInputStream stream(png, size);
  return wxBitmap(wxImage(stream, wxBITMAP_TYPE_PNG));
}

}  // namespace

wxIconBundle AppIcons() {
  wxIconBundle icons;
  for (const wxBitmap& image : {Decode(kIcon16Png, sizeof kIcon16Png), AppIconBitmap()}) {
    wxIcon icon;
    icon.CopyFromBitmap(image);
    icons.AddIcon(icon);
  }
  return icons;
}

wxBitmap AppIconBitmap() { return Decode(kIcon32Png, sizeof kIcon32Png); }
