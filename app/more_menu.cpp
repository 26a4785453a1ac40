// The More menu's entries and their ids.
#include "app/more_menu.h"

#include "app/resource_ids.h"

namespace {

constexpr int kIdFirstFormat = 1100;  // + the format's place in the table
constexpr int kIdFirstSynth = 1150;   // + the synth's row
constexpr int kIdReceive = 1199;
// After IDM_ABOUTBOX, in its steps.
constexpr unsigned kFirstSystemCommand = IDM_ABOUTBOX + 0x10;

// "REAPER (.reabank)": the format's title, and the extension that tells the files apart.
wxString FormatText(const CFormat& format) {
  return wxString::FromUTF8(format.title) + " (" + format.extension + ")";
}

std::vector<CMoreItem> BuildItems() {
  using Kind = CMoreItem::Kind;
  std::vector<CMoreItem> items;
  const std::vector<CFormat>& formats = Formats();
  for (std::size_t i = 0; i < formats.size(); ++i) {
    if (formats[i].inDialog) continue;
    items.push_back({kIdFirstFormat + static_cast<int>(i), FormatText(formats[i]), Kind::Command});
  }
  items.push_back({0, wxString(), Kind::Separator});
  const auto& rows = SynthRows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    items.push_back(
        {kIdFirstSynth + static_cast<int>(i), wxString::FromUTF8(rows[i].choice), Kind::Radio});
  }
  items.push_back({0, wxString(), Kind::Separator});
  items.push_back({kIdReceive, "Receive from the synth...", Kind::Command});
  return items;
}

}  // namespace

const std::vector<CMoreItem>& MoreItems() {
  static const std::vector<CMoreItem> items = BuildItems();
  return items;
}

std::unique_ptr<wxMenu> CreateMoreMenu(Synth synth) {
  auto menu = std::make_unique<wxMenu>();
  for (const CMoreItem& item : MoreItems()) {
    switch (item.kind) {
      case CMoreItem::Kind::Command:
        menu->Append(item.id, item.text);
        break;
      case CMoreItem::Kind::Radio:
        menu->AppendRadioItem(item.id, item.text);
        break;
      case CMoreItem::Kind::Separator:
        menu->AppendSeparator();
        break;
    }
  }
  menu->Check(MoreSynthId(synth), true);
  return menu;
}

const CFormat* MoreFormat(int id) {
  const std::vector<CFormat>& formats = Formats();
  const int index = id - kIdFirstFormat;
  if (index < 0 || index >= static_cast<int>(formats.size())) return nullptr;
  return formats[index].inDialog ? nullptr : &formats[index];
}

std::optional<Synth> MoreSynth(int id) {
  const auto& rows = SynthRows();
  const int index = id - kIdFirstSynth;
  if (index < 0 || index >= static_cast<int>(rows.size())) return std::nullopt;
  return rows[index].synth;
}

bool IsMoreReceive(int id) { return id == kIdReceive; }
int FirstMoreId() { return kIdFirstFormat; }
int LastMoreId() { return kIdReceive; }

int MoreSynthId(Synth synth) {
  const auto& rows = SynthRows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].synth == synth) return kIdFirstSynth + static_cast<int>(i);
  }
  return kIdFirstSynth;
}

unsigned SystemMenuCommand(int id) {
  unsigned command = kFirstSystemCommand;
  for (const CMoreItem& item : MoreItems()) {
    if (item.kind == CMoreItem::Kind::Separator) continue;
    if (item.id == id) return command;
    command += 0x10;
  }
  return 0;
}

std::optional<int> MoreIdOfSystemCommand(unsigned command) {
  for (const CMoreItem& item : MoreItems()) {
    if (item.kind != CMoreItem::Kind::Separator && SystemMenuCommand(item.id) == command) {
      return item.id;
    }
  }
  return std::nullopt;
}
