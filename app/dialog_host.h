// The generation command's outside world in the dialog: message boxes and the profile store.
#pragma once

#include <wx/window.h>

#include "app/profile_store.h"
#include "generate/generation_host.h"

class CDialogHost final : public CGenerationHost {
 public:
  CDialogHost(wxWindow& parent, CProfileStore& profile) : parent_(parent), profile_(profile) {}

  // Modal over the parent, the application name as caption, one OK button.
  void ShowWarning(const std::string& text) override;
  void ShowInformation(const std::string& text) override;
  // The store's own result is not the command's concern: it reports nothing about it.
  void WriteProfileString(const std::string& section, const std::string& key,
                          const std::string& value) override;

 private:
  wxWindow& parent_;
  CProfileStore& profile_;
};
