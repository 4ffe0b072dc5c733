#pragma once
// 'morphel convert PROJECT.vbp -o DIR': the project as a Qt CMake application.

#include <iosfwd>
#include <string>

#include "command.h"

namespace morphel::tool {

// Converts the project named by the operand into the folder of --output; returns the exit code.
// Needs no QApplication: it makes its own.
int ConvertProject(const Arguments& arguments, std::ostream& err);

}  // namespace morphel::tool
