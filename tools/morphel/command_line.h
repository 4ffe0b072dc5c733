#pragma once
// The tool's command line: what to do, with which form and options.

#include <expected>
#include <optional>
#include <string>
#include <vector>

namespace morphel::tool {

struct PixelSize {
  int width = 0;
  int height = 0;
};

struct CommandLine {
  enum class Action { Help, Preview, Inspect };
  Action action = Action::Help;
  std::string form_file;
  std::optional<PixelSize> screen;         // pixels; unset: the design screen
  std::optional<PixelSize> design_screen;  // pixels; unset: from the file, else 1024x768
  std::optional<PixelSize> size;           // outer size in twips
  std::optional<double> width_percent;     // of the design inner size
  std::optional<double> height_percent;
  bool json = false;
  std::string svg_file;  // empty: no picture
};

// Reads the arguments after the program name; the error is a one-line usage message.
std::expected<CommandLine, std::string> ParseCommandLine(const std::vector<std::string>& args);

// The text of --help.
std::string HelpText();

}  // namespace morphel::tool
