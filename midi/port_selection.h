// Choosing a MIDI port the way a user names it: by its number or by a part of its name.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct CPortChoice {
  std::optional<unsigned> index;
  std::string error;  // why none was chosen, with the ports to choose from
};

// `selector`: a number as `ports` shows it, or a part of the name (any case); a name that several
// ports contain chooses the one it names exactly. Empty: the only port there is. `direction` is
// "input" or "output", `option` the option that names it ("--in", "--out").
CPortChoice SelectPort(const std::vector<std::string>& names, const std::string& selector,
                       const std::string& direction, const std::string& option);

// "  0: name" lines, one for each port.
std::string NumberedPortList(const std::vector<std::string>& names);
