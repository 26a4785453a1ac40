// The HTML help book that F1 opens, in a window of its own beside the dialogs.
#pragma once

#include <memory>
#include <string>

#include <wx/frame.h>
#include <wx/window.h>

class CHelpController;

// Beside a built executable (help/quillmoth.hhp) or where it is installed
// (../share/quillmoth/help/quillmoth.hhp); empty when neither exists.
std::string FindHelpBook();

// The title of the help window, whatever page it shows.
inline constexpr char kHelpTitle[] = "Quillmoth Help";

class CHelpBook {
 public:
  explicit CHelpBook(std::string book);
  ~CHelpBook();
  CHelpBook(const CHelpBook&) = delete;
  CHelpBook& operator=(const CHelpBook&) = delete;

  const std::string& Book() const { return book_; }
  // Shows topic `context` with its contents entry selected, beside `dialog` where the screen
  // has room; modeless, so the dialog stays usable. False when the book cannot be loaded or has
  // no such topic.
  bool ShowTopic(int context, wxWindow* dialog);
  // The address of topic `context`'s page, for a browser; empty when the book cannot be loaded
  // or has no such topic.
  std::string TopicAddress(int context);
  // The help window while it is open, else null.
  wxFrame* Window() const;

 private:
  bool Load();

  std::string book_;
  std::unique_ptr<CHelpController> controller_;
};
