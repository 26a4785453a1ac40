// Reproduces a dialog template: its font and controls placed in dialog units.
#pragma once

#include <wx/dialog.h>
#include <wx/gdicmn.h>

// A rectangle in dialog units: x and width in quarters of the average character width, y and
// height in eighths of the character height, as the templates are drawn.
struct CTemplateRect {
  int x;
  int y;
  int width;
  int height;
};

// "MS Sans Serif" at 8 points where the system has it, the platform's dialog font elsewhere.
void ApplyTemplateFont(wxDialog& dialog);

wxPoint TemplatePosition(const wxDialog& dialog, CTemplateRect rect);
wxSize TemplateSize(const wxDialog& dialog, CTemplateRect rect);

// Fixed client size in dialog units, then centred over the parent or on the screen.
void FinishTemplate(wxDialog& dialog, int width, int height);
