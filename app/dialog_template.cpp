// Dialog template layout.
#include "app/dialog_template.h"

#include <wx/font.h>
#include <wx/fontenum.h>

void ApplyTemplateFont(wxDialog& dialog) {
  constexpr char kTemplateFace[] = "MS Sans Serif";
  if (wxFontEnumerator::IsValidFacename(kTemplateFace)) {
    dialog.SetFont(wxFontInfo(8).FaceName(kTemplateFace));
  }
}

wxPoint TemplatePosition(const wxDialog& dialog, CTemplateRect rect) {
  return dialog.ConvertDialogToPixels(wxPoint(rect.x, rect.y));
}

wxSize TemplateSize(const wxDialog& dialog, CTemplateRect rect) {
  return dialog.ConvertDialogToPixels(wxSize(rect.width, rect.height));
}

void FinishTemplate(wxDialog& dialog, int width, int height) {
  const wxSize size = dialog.ConvertDialogToPixels(wxSize(width, height));
  dialog.SetClientSize(size);
  dialog.SetMinClientSize(size);
  dialog.SetMaxClientSize(size);
  dialog.CentreOnParent();
}
