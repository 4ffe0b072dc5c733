/*
 * Turns the argument list into one CommandLine value, or into an error text at the first word that
 * does not fit. The first word picks the action; the loop then reads options and the form file in
 * any order, with small parsers checking the numbers. Options other than help are accepted only
 * for preview. Nothing is opened here: file names are stored as given, and unset optionals leave
 * the defaults to the caller.
 */
#include "command_line.h"

#include <charconv>
#include <cmath>

namespace morphel::tool {

namespace {

std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing text, so "12px" fails instead of giving 12. Empty text, a
  // leading space or '+', and a number too large for int fail through the error code.
  if (ec != std::errc{} || end != text.data() + text.size() || value <= 0) return std::nullopt;
  return value;
}

std::optional<double> Percent(std::string_view text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also reads "inf" and "nan", hence the finite check. The accepted range is above 0
  // up to and including 10000, fractions allowed.
  if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) ||
      value <= 0 || value > 10000) {
    return std::nullopt;
  }
  return value;
}

// "1024x768": two positive whole numbers.
std::optional<PixelSize> Size(std::string_view text) {
  // Splits at the first x only: "800x600x2" leaves "600x2" for the height, which is not a whole
  // number, so the text is refused.
  const auto x = text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  const auto width = WholeNumber(text.substr(0, x));
  const auto height = WholeNumber(text.substr(x + 1));
  if (!width || !height || *width > 1000000 || *height > 1000000) return std::nullopt;
  return PixelSize{*width, *height};
}

}  // namespace

std::string HelpText() {
  return "Usage:\n"
         "  morphel preview FORM.frm [--screen WxH] [--design-screen WxH]\n"
         "                 [--size WIDTHxHEIGHT | --scale PCT | --scale WPCTxHPCT]\n"
         "                 [--json] [--svg OUT.svg]\n"
         "  morphel inspect FORM.frm\n"
         "  morphel --help\n"
         "\n"
         "preview  loads the form in the in-memory runtime with its Morphel component, raises\n"
         "         Load and the first Resize, sizes the form and prints where every control is.\n"
         "  --screen WxH         the screen it runs on, in pixels (default: the design screen)\n"
         "  --design-screen WxH  the screen it was designed on (default: as the file records,\n"
         "                       else 1024x768)\n"
         "  --size WxH           then size the form to this outer size, in twips\n"
         "  --scale PCT          then size its inner area to PCT percent of the design size;\n"
         "  --scale WPCTxHPCT    width and height apart\n"
         "  --json               print the layout as JSON instead of a table\n"
         "  --svg OUT.svg        also draw the form at design size and after the resize\n"
         "inspect  prints the parsed form file and the reference layout captured from it.\n"
         "\n"
         "Exit codes: 0 done, 1 bad input, 2 usage.\n";
}

std::expected<CommandLine, std::string> ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  if (args.empty()) return std::unexpected("no command given; try 'morphel --help'");
  const std::string& command = args[0];
  if (command == "--help" || command == "-h" || command == "help") {
    if (args.size() > 1) return std::unexpected("--help takes no arguments");
    return line;
  }
  if (command == "preview") {
    line.action = CommandLine::Action::Preview;
  } else if (command == "inspect") {
    line.action = CommandLine::Action::Inspect;
  } else {
    return std::unexpected("unknown command '" + command + "'; try 'morphel --help'");
  }
  // Shared by --size and --scale, so either one after the other, or the same one twice, is an
  // error.
  bool sized = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      // Overrides the chosen action and skips the form file check at the end, so "preview --help"
      // needs no file.
      line.action = CommandLine::Action::Help;
      return line;
    }
    const bool preview = line.action == CommandLine::Action::Preview;
    // Fetches the word after the option and moves the loop past it, so each branch must call it at
    // most once. The word is taken even if it starts with a dash. The reference to the option's
    // own word still holds after the increment, so messages name the option and not its value.
    const auto value = [&]() -> std::expected<std::string, std::string> {
      if (!preview) return std::unexpected("option " + arg + " belongs to 'preview'");
      if (i + 1 >= args.size()) return std::unexpected("option " + arg + " needs a value");
      return args[++i];
    };
    if (arg == "--screen" || arg == "--design-screen" || arg == "--size") {
      auto text = value();
      if (!text) return std::unexpected(text.error());
      const auto size = Size(*text);
      if (!size) {
        return std::unexpected("option " + arg + " needs WIDTHxHEIGHT in whole numbers, got '" +
                               *text + "'");
      }
      if (arg == "--screen") {
        // No duplicate check here or for the design screen: a later value replaces the earlier
        // one.
        line.screen = size;
      } else if (arg == "--design-screen") {
        line.design_screen = size;
      } else {
        if (sized) return std::unexpected("give one of --size and --scale, once");
        sized = true;
        line.size = size;
      }
    } else if (arg == "--scale") {
      auto text = value();
      if (!text) return std::unexpected(text.error());
      if (sized) return std::unexpected("give one of --size and --scale, once");
      sized = true;
      const auto x = text->find_first_of("xX");
      // Without an x the whole text is the width and the height copies it: "50" gives 50 and 50,
      // "150x75" gives 150 and 75. In "50x" the height is empty text, which fails.
      const auto width = Percent(std::string_view(*text).substr(0, x));
      const auto height =
          x == std::string::npos ? width : Percent(std::string_view(*text).substr(x + 1));
      if (!width || !height) {
        return std::unexpected("option --scale needs PCT or WPCTxHPCT (percent above 0), got '" +
                               *text + "'");
      }
      line.width_percent = width;
      line.height_percent = height;
    } else if (arg == "--json") {
      if (!preview) return std::unexpected("option --json belongs to 'preview'");
      line.json = true;
    } else if (arg == "--svg") {
      auto text = value();
      if (!text) return std::unexpected(text.error());
      if (text->empty()) return std::unexpected("option --svg needs a file name");
      line.svg_file = *text;
    } else if (arg.starts_with("-") && arg.size() > 1) {
      return std::unexpected("unknown option '" + arg + "'");
    } else if (line.form_file.empty()) {
      // A lone "-" also lands here, because the unknown-option branch asks for more than one
      // character.
      line.form_file = arg;
    } else {
      return std::unexpected("one form file only; '" + arg + "' is one too many");
    }
  }
  // An empty string given as the form file leaves the field empty and is reported here as if none
  // had been given.
  if (line.form_file.empty()) return std::unexpected("'" + command + "' needs a form file");
  return line;
}

}  // namespace morphel::tool
