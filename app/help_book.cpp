// The help book: wx's HTML help in a frame of its own.
#include "app/help_book.h"

#include <algorithm>
#include <functional>

#include <wx/display.h>
#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/log.h>
#include <wx/splitter.h>
#include <wx/stdpaths.h>
#include <wx/treectrl.h>

#include "app/help_page_colours.h"
#include "app/help_window.h"
#include "app/path_text.h"

namespace {

// Room for the page beside the contents, in characters of the window's font: the widest command
// lines of the book need about 72. The contents get what their longest title needs, but never
// more than two fifths of the window, or the page's commands would be cut.
constexpr int kPageCharacters = 75;
constexpr int kMinimumCharacters = 52;
constexpr int kHeightLines = 32;
constexpr int kGap = 8;

// The first entry shown: with a hidden root (Windows' tree cannot even give its text), its first
// child.
wxTreeItemId FirstEntry(wxTreeCtrl& tree) {
  const wxTreeItemId root = tree.GetRootItem();
  if (!root.IsOk() || !tree.HasFlag(wxTR_HIDE_ROOT)) return root;
  wxTreeItemIdValue cookie;
  return tree.GetFirstChild(root, cookie);
}

// The tree's labels at their depth, plus the margins of the tree and the sash.
int ContentsWidth(wxTreeCtrl& tree) {
  int widest = 0;
  const auto visit = [&tree, &widest](wxTreeItemId item, int depth, const auto& self) -> void {
    for (; item.IsOk(); item = tree.GetNextSibling(item)) {
      const int indent = static_cast<int>(tree.GetIndent()) * (depth + 2);
      widest = std::max(widest, indent + tree.GetTextExtent(tree.GetItemText(item)).GetWidth());
      wxTreeItemIdValue cookie;
      self(tree.GetFirstChild(item, cookie), depth + 1, self);
    }
  };
  visit(FirstEntry(tree), 0, visit);
  return widest + 48;
}

wxTreeItemId FindItem(wxTreeCtrl& tree, wxTreeItemId item, const wxString& text) {
  for (; item.IsOk(); item = tree.GetNextSibling(item)) {
    if (tree.GetItemText(item) == text) return item;
    wxTreeItemIdValue cookie;
    const wxTreeItemId found = FindItem(tree, tree.GetFirstChild(item, cookie), text);
    if (found.IsOk()) return found;
  }
  return wxTreeItemId();
}

// Right of the dialog where the screen has room, else left of it; where neither side has room
// but the screen is tall enough, the dialog moves to the screen's top and the help goes below it
// in full; else the dialog moves to the screen's left edge and the help takes the rest, no
// smaller than `minimum` wide. Never larger than the screen.
wxRect PlaceBeside(wxWindow* dialog, wxSize size, int minimum) {
  const int display = dialog != nullptr ? wxDisplay::GetFromWindow(dialog) : wxNOT_FOUND;
  const wxRect screen =
      wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
  size.DecTo(screen.GetSize());
  if (dialog == nullptr) return wxRect(screen.GetPosition() + (screen.GetSize() - size) / 2, size);
  wxRect next = dialog->GetScreenRect();
  const int y =
      std::clamp(next.GetTop(), screen.GetTop(), screen.GetBottom() + 1 - size.GetHeight());
  const int right = screen.GetRight() + 1 - (next.GetRight() + 1 + kGap);
  const int left = next.GetLeft() - kGap - screen.GetLeft();
  if (right >= size.GetWidth())
    return wxRect(next.GetRight() + 1 + kGap, y, size.GetWidth(), size.GetHeight());
  if (left >= size.GetWidth())
    return wxRect(next.GetLeft() - kGap - size.GetWidth(), y, size.GetWidth(), size.GetHeight());
  if (screen.GetHeight() >= next.GetHeight() + size.GetHeight() + 3 * kGap) {
    dialog->Move(next.GetLeft(), screen.GetTop() + kGap);
    next = dialog->GetScreenRect();
    const int x =
        std::clamp(next.GetLeft(), screen.GetLeft(), screen.GetRight() + 1 - size.GetWidth());
    return wxRect(x, next.GetBottom() + 1 + kGap, size.GetWidth(), size.GetHeight());
  }
  const int room = screen.GetWidth() - next.GetWidth() - 2 * kGap;
  if (room >= minimum) {
    dialog->Move(screen.GetLeft() + kGap, next.GetTop());
    next = dialog->GetScreenRect();
    size.SetWidth(std::min(size.GetWidth(), room - kGap));
    return wxRect(next.GetRight() + 1 + kGap, y, size.GetWidth(), size.GetHeight());
  }
  // A screen too small for both: the help covers the dialog's right, at the screen's edge.
  return wxRect(screen.GetRight() + 1 - size.GetWidth(), y, size.GetWidth(), size.GetHeight());
}

// The contents entry of the topic, selected and scrolled into view, as if it had been clicked.
void SelectContentsEntry(const wxHtmlHelpData& data, wxHtmlHelpWindow& help, int context) {
  wxTreeCtrl& tree = *help.GetTreeCtrl();
  const wxHtmlHelpDataItems& contents = data.GetContentsArray();
  for (std::size_t at = 0; at < contents.size(); ++at) {
    if (contents[at].id != context) continue;
    const wxTreeItemId entry = FindItem(tree, FirstEntry(tree), contents[at].name);
    if (!entry.IsOk()) continue;
    tree.SelectItem(entry);
    tree.EnsureVisible(entry);
    return;
  }
}

}  // namespace

std::string FindHelpBook() {
  const wxFileName executable(wxStandardPaths::Get().GetExecutablePath());
  const wxString folder = executable.GetPath();
  for (const wxString& candidate :
       {folder + "/help/quillmoth.hhp", folder + "/../share/quillmoth/help/quillmoth.hhp"}) {
    if (wxFileName::FileExists(candidate)) return ToCoreText(candidate);
  }
  return {};
}

// wx's controller, opened without its Display(): on GTK that gives the help window all input
// while a modal dialog is up, in a loop of its own, which would lock the dialog it explains.
class CHelpController final : public wxHtmlHelpController {
 public:
  CHelpController()
      : wxHtmlHelpController(wxHF_TOOLBAR | wxHF_CONTENTS | wxHF_SEARCH | wxHF_PRINT | wxHF_FRAME) {
  }

  // The help window, made and shown if it is not open; `prepare` lays out a new one before it
  // is first shown.
  wxHtmlHelpWindow* Open(std::function<void(wxHtmlHelpFrame&)> prepare) {
    prepare_ = std::move(prepare);
    CreateHelpWindow();
    prepare_ = nullptr;
    return GetHelpWindow();
  }

 protected:
  wxHtmlHelpFrame* CreateHelpFrame(wxHtmlHelpData* data) override {
    wxHtmlHelpFrame* frame = wxHtmlHelpController::CreateHelpFrame(data);
    if (prepare_) prepare_(*frame);
    return frame;
  }

 private:
  std::function<void(wxHtmlHelpFrame&)> prepare_;
};

CHelpBook::CHelpBook(std::string book) : book_(std::move(book)) {}

// Closed as the user closes it, the window lets go of the controller; it goes later, when the
// application is idle, and destroyed with the controller it would then call the controller gone.
CHelpBook::~CHelpBook() {
  if (wxFrame* window = Window()) window->Close(true);
}

wxFrame* CHelpBook::Window() const { return controller_ ? controller_->GetFrame() : nullptr; }

bool CHelpBook::Load() {
  if (controller_) return true;
  if (book_.empty()) return false;
  auto controller = std::make_unique<CHelpController>();
  // The page title is formatted in but shows as nothing: the window is always "Quillmoth Help".
  controller->SetTitleFormat(wxString(kHelpTitle) + "%.0s");
  {
    // A missing or broken book is reported by the caller's own message, not by wxLog's.
    wxLogNull quiet;
    if (!controller->AddBook(wxFileName(FromCoreText(book_)))) return false;
  }
  controller_ = std::move(controller);
  return true;
}

std::string CHelpBook::TopicAddress(int context) {
  return Load() ? ToCoreText(controller_->GetHelpData()->FindPageById(context)) : std::string();
}

bool CHelpBook::ShowTopic(int context, wxWindow* dialog) {
  // A book without the topic is not the help this dialog asked for.
  if (!Load() || controller_->GetHelpData()->FindPageById(context).empty()) return false;
  const bool opening = Window() == nullptr;
  wxHtmlHelpWindow* help = controller_->Open([dialog](wxHtmlHelpFrame& frame) {
    wxHtmlHelpWindow& window = *frame.GetHelpWindow();
    // Every title in full where the window has room, all entries open (once shown: a tree with
    // no size yet makes GTK complain about its scrollbar).
    const int contents = ContentsWidth(*window.GetTreeCtrl());
    const wxSize character(frame.GetCharWidth(), frame.GetCharHeight());
    const wxRect place = PlaceBeside(
        dialog, wxSize(contents + kPageCharacters * character.x, kHeightLines * character.y),
        kMinimumCharacters * character.x);
    frame.SetSize(place);
    window.GetSplitterWindow()->SetSashPosition(std::min(contents, place.GetWidth() * 2 / 5));
    PrepareHelpWindow(frame);
    UseThemeColours(*window.GetHtmlWindow());
  });
  wxFrame* frame = Window();
  if (help == nullptr || frame == nullptr || !help->Display(context)) return false;
  if (opening) help->GetTreeCtrl()->ExpandAll();
  SelectContentsEntry(*controller_->GetHelpData(), *help, context);
  frame->Raise();
  return true;
}
