// morphel: previews how a Visual Basic 6 form file's layout follows the form's size.

#include <iostream>
#include <string>
#include <vector>

#include "command.h"

int main(int argc, char** argv) {
  try {
    return morphel::tool::RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                         std::cerr);
  } catch (const std::exception& error) {
    return morphel::tool::BadInput(std::cerr, error.what());
  }
}
