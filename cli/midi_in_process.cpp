// ports and receive in quillmoth-cli itself, where no helper is needed (Windows).
#include "cli/midi_commands.h"

std::optional<int> RunPorts(const Arguments& args) { return PortsCommand(args); }
std::optional<int> RunReceive(const Arguments& args) { return ReceiveCommand(args); }
