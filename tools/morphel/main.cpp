// morphel: previews how a Visual Basic 6 form file's layout follows the form's size.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "command_line.h"
#include "inspect_output.h"
#include "json_output.h"
#include "preview.h"
#include "svg_output.h"
#include "table_output.h"

namespace {

constexpr int kDone = 0;
constexpr int kBadInput = 1;
constexpr int kUsage = 2;

int Run(const std::vector<std::string>& args) {
  using morphel::tool::CommandLine;
  auto command = morphel::tool::ParseCommandLine(args);
  if (!command) {
    std::cerr << "morphel: " << command.error() << "\n";
    return kUsage;
  }
  if (command->action == CommandLine::Action::Help) {
    std::cout << morphel::tool::HelpText();
    return kDone;
  }
  auto preview = morphel::tool::RunPreview(*command);
  if (!preview) {
    std::cerr << "morphel: " << preview.error() << "\n";
    return kBadInput;
  }
  if (command->action == CommandLine::Action::Inspect) {
    std::cout << morphel::tool::DocumentTree(preview->document) << "\n"
              << morphel::tool::ReferenceTable(preview->reference);
    return kDone;
  }
  if (!command->svg_file.empty()) {
    std::ofstream out(command->svg_file, std::ios::binary | std::ios::trunc);
    out << morphel::tool::LayoutSvg(preview->design, preview->resized);
    out.close();
    if (!out) {
      std::cerr << "morphel: " << command->svg_file << ": cannot write the picture\n";
      return kBadInput;
    }
  }
  std::cout << (command->json ? morphel::tool::LayoutJson(preview->resized)
                              : morphel::tool::LayoutTable(preview->resized));
  return kDone;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& error) {
    std::cerr << "morphel: " << error.what() << "\n";
    return kBadInput;
  }
}
