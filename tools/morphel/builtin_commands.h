#pragma once
// The commands every build of the tool has. Commands that need more (Qt) register themselves.

#include <vector>

#include "command.h"

namespace morphel::tool {

Command PreviewCommand();
Command InspectCommand();
Command CheckCommand();

// In the order --help lists them.
std::vector<Command> BuiltInCommands();

}  // namespace morphel::tool
