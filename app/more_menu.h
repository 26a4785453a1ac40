// The More menu: the formats the template has no button for, the synth whose labels every file
// carries, and receiving the dump. The same entries go in the More button's menu, the context
// menu and the Windows system menu.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <wx/menu.h>
#include <wx/string.h>

#include "generate/formats.h"
#include "patchbank/synth_rows.h"

struct CMoreItem {
  enum class Kind { Command, Radio, Separator };
  int id;  // a wx id; 0 for a separator
  wxString text;
  Kind kind;
};

// In the menu's order.
const std::vector<CMoreItem>& MoreItems();
// Built afresh for each showing, with `synth` chosen.
std::unique_ptr<wxMenu> CreateMoreMenu(Synth synth);

// What an entry's id stands for.
const CFormat* MoreFormat(int id);
std::optional<Synth> MoreSynth(int id);
bool IsMoreReceive(int id);
// The first and last ids of the entries, for one binding of them all.
int FirstMoreId();
int LastMoreId();
// The id of the entry that chooses `synth`.
int MoreSynthId(Synth synth);

// Windows numbers system-menu commands in steps of 16: the entries' commands there, and back.
unsigned SystemMenuCommand(int id);
std::optional<int> MoreIdOfSystemCommand(unsigned command);
