// Message boxes and profile writes for the generation command.
#include "app/dialog_host.h"

#include "app/message_box.h"
#include "app/path_text.h"

void CDialogHost::ShowWarning(const std::string& text) {
  ShowMessageBox(&parent_, FromCoreText(text), wxICON_WARNING);
}

void CDialogHost::ShowInformation(const std::string& text) {
  ShowMessageBox(&parent_, FromCoreText(text), wxICON_INFORMATION);
}

void CDialogHost::WriteProfileString(const std::string& section, const std::string& key,
                                     const std::string& value) {
  profile_.WriteProfileString(section, key, value);
}
