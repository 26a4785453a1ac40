// The About box: icon, name and version, a rule, notice and contact lines, OK.
#include "app/about_dlg.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "app/accessible.h"
#include "app/app_icon.h"
#include "app/app_texts.h"
#include "app/dialog_keys.h"
#include "app/dialog_template.h"
#include "app/resource_ids.h"

CAboutDlg::CAboutDlg(wxWindow* parent)
    : wxDialog(parent, kAboutTemplate, kAboutCaption, wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX) {
  ApplyTemplateFont(*this);
  const auto at = [this](CTemplateRect rect) { return TemplatePosition(*this, rect); };
  const auto sized = [this](CTemplateRect rect) { return TemplateSize(*this, rect); };

  // The icon keeps its own 32 x 32 pixels, as an icon control does.
  new wxStaticBitmap(this, wxID_ANY, AppIconBitmap(), at({10, 7, 21, 20}));

  auto* title =
      new CPlainText(this, wxID_ANY, wxString(), at({37, 7, 136, 20}), sized({37, 7, 136, 20}),
                     wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
  title->SetLabelText(kAboutTitle);  // ampersands shown as they are

  new CPlainText(this, wxID_ANY, kAboutNotice, at({41, 52, 138, 8}), sized({41, 52, 138, 8}),
                 wxST_NO_AUTORESIZE);

  auto* ok = new wxButton(this, wxID_OK, kOkLabel, at({178, 4, 50, 14}), sized({178, 4, 50, 14}));
  ok->SetDefault();

  auto* rule = new wxPanel(this, wxID_ANY, at({45, 32, 121, 1}), sized({45, 32, 121, 1}));
  // Drawn in the colour of the text, so that it shows in light and dark themes alike.
  rule->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
  MarkAsSeparator(*rule);

  new CPlainText(this, wxID_ANY, kAboutContact, at({40, 39, 119, 9}), sized({40, 39, 119, 9}),
                 wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);

  BindHelpKey(*this);
  FinishTemplate(*this, 235, 73);
  ok->SetFocus();
}
