// What the dialog tests expect to see modally: message boxes, file dialogs, About, help.
#pragma once

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/utils.h>

#include <cstdlib>
#include <string>

#include "app/about_dlg.h"
#include "app/app_texts.h"

#ifdef __WXGTK__
#include "app/message_box.h"
using CAppMessageDialog = CMessageBox;
inline wxString GivenText(CMessageBox* box) { return box->GetText(); }
#else
inline wxString GivenText(wxMessageDialog* box) { return box->GetMessage(); }
using CAppMessageDialog = wxMessageDialog;
#endif

// A message box with exactly this text, caption and icon, answered with OK.
class CExpectMessageBox : public wxExpectModalBase<CAppMessageDialog, CExpectMessageBox> {
 public:
  CExpectMessageBox(std::string text, long icon, std::string caption = "Quillmoth")
      : text_(std::move(text)), icon_(icon), caption_(std::move(caption)) {}

 protected:
  int OnInvoked(CAppMessageDialog* box) const override {
    EXPECT_EQ(GivenText(box).utf8_string(), text_);
    EXPECT_EQ(box->GetCaption().utf8_string(), caption_);
    EXPECT_EQ(box->GetMessageDialogStyle() & wxICON_MASK, icon_);
    EXPECT_EQ(box->GetMessageDialogStyle() & (wxOK | wxCANCEL | wxYES_NO), wxOK);
    return wxID_OK;
  }

 private:
  std::string text_;
  long icon_;
  std::string caption_;
};

// A yes/no question with exactly this text and the application's caption, given `answer`.
class CExpectQuestion : public wxExpectModalBase<wxMessageDialog, CExpectQuestion> {
 public:
  CExpectQuestion(std::string text, int answer) : text_(std::move(text)), answer_(answer) {}

 protected:
  int OnInvoked(wxMessageDialog* box) const override {
    EXPECT_EQ(box->GetMessage().utf8_string(), text_);
    EXPECT_EQ(box->GetCaption().utf8_string(), "Quillmoth");
    EXPECT_EQ(box->GetMessageDialogStyle() & (wxOK | wxCANCEL | wxYES_NO), wxYES_NO);
    return answer_;
  }

 private:
  std::string text_;
  int answer_;
};

// A file dialog of this kind and filter, started in `startFolder` with `startFile` offered in
// filter `startFilter`, answered with `path` in filter `filterIndex` (OK), or cancelled (empty
// path).
class CExpectFileDialog : public wxExpectModalBase<wxFileDialog, CExpectFileDialog> {
 public:
  CExpectFileDialog(long style, std::string wildcard, std::string path,
                    std::string startFolder = "", std::string startFile = "", int filterIndex = 0,
                    int startFilter = 0)
      : style_(style),
        wildcard_(std::move(wildcard)),
        path_(std::move(path)),
        startFolder_(std::move(startFolder)),
        startFile_(std::move(startFile)),
        filterIndex_(filterIndex),
        startFilter_(startFilter) {}

 protected:
  int OnInvoked(wxFileDialog* chooser) const override {
    EXPECT_EQ(chooser->GetWindowStyle() &
                  (wxFD_OPEN | wxFD_SAVE | wxFD_FILE_MUST_EXIST | wxFD_OVERWRITE_PROMPT),
              style_);
    EXPECT_EQ(chooser->GetWildcard().utf8_string(), wildcard_);
    // The system's own title on Windows, the toolkit's usual one elsewhere.
    EXPECT_EQ(chooser->GetMessage(),
              chooser->HasFlag(wxFD_SAVE) ? kSaveChooserTitle : kOpenChooserTitle);
    EXPECT_EQ(chooser->GetFilterIndex(), startFilter_);
    if (startFolder_.empty()) {
      EXPECT_TRUE(chooser->GetPath().empty()) << chooser->GetPath();
    } else {
      EXPECT_EQ(chooser->GetDirectory().utf8_string(), startFolder_);
      EXPECT_EQ(chooser->GetFilename().utf8_string(), startFile_);
    }
    if (path_.empty()) return wxID_CANCEL;
    const wxString path = wxString::FromUTF8(path_);
    chooser->SetPath(path);
    // GTK's chooser takes the path in once it has read the folder, which it does while idle.
    for (int spin = 0; spin < 500 && chooser->GetPath() != path; ++spin) {
      wxTheApp->Yield(true);
      wxMilliSleep(5);
    }
    // After the path, which makes GTK's chooser pick the filter of its extension.
    chooser->SetFilterIndex(filterIndex_);
    EXPECT_EQ(chooser->GetFilterIndex(), filterIndex_);
    return wxID_OK;
  }

 private:
  long style_;
  std::string wildcard_;
  std::string path_;
  std::string startFolder_;
  std::string startFile_;
  int filterIndex_;
  int startFilter_;
};

// The About box centred over its parent, closed with OK.
class CExpectAboutBox : public wxExpectModalBase<CAboutDlg, CExpectAboutBox> {
 protected:
  int OnInvoked(CAboutDlg* about) const override {
    EXPECT_EQ(about->GetTitle(), "About");
    EXPECT_NE(about->FindWindow(wxID_OK), nullptr);
    const wxPoint offset =
        about->GetRect().GetPosition() + about->GetSize() / 2 -
        (about->GetParent()->GetRect().GetPosition() + about->GetParent()->GetSize() / 2);
    EXPECT_LE(std::abs(offset.x), 1);
    EXPECT_LE(std::abs(offset.y), 1);
    return wxID_OK;
  }
};
