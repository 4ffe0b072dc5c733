// 'morphel preview' and 'morphel inspect': one form file in the in-memory runtime.

#include <ostream>

#include "builtin_commands.h"
#include "inspect_output.h"
#include "json_output.h"
#include "output_file.h"
#include "preview.h"
#include "svg_output.h"
#include "table_output.h"

namespace morphel::tool {

namespace {

// The screens and the size to preview at, as the command line gives them.
std::expected<PreviewOptions, std::string> ReadPreviewOptions(const Arguments& arguments) {
  // Needs at least one operand, as front() on an empty list is undefined. The first option that
  // cannot be read ends the function, and its message is handed on unchanged for Preview to report
  // as a usage error before the form is touched.
  PreviewOptions options;
  options.form_file = arguments.operands().front();
  auto screens = ScreensOption(arguments);
  if (!screens) return std::unexpected(screens.error());
  options.screen = screens->screen;
  options.design_screen = screens->design_screen;
  auto request = SizeRequestOption(arguments);
  if (!request) return std::unexpected(request.error());
  options.request = *request;
  auto limits = ReadLimitsOption(arguments);
  if (!limits) return std::unexpected(limits.error());
  options.limits = *limits;
  return options;
}

// Takes one of two routes. Without --svg the layout is streamed into a writer and not held here as
// a whole; with --svg the design and the resized layout are needed together, so RunPreview returns
// both. Wrong options end in UsageError, trouble with the form or the picture in BadInput.
int Preview(const Arguments& arguments, std::ostream& out, std::ostream& err) {
  auto options = ReadPreviewOptions(arguments);
  if (!options) return UsageError(err, options.error());
  const auto svg_file = arguments.Value("--svg");
  // An absent --svg and an empty one differ: absent picks the streaming route below, empty is
  // refused here before the form is loaded.
  if (svg_file && svg_file->empty()) return UsageError(err, "option --svg needs a file name");
  // Neither the captured reference nor the parsed file is printed by this command, so neither is
  // kept. Warnings go to err, which leaves out to the layout alone, so that JSON can be piped on.
  options->reference = false;
  options->document = false;
  options->warnings = &err;
  if (!svg_file) {
    // Printed as it is read: a large form's layout is not kept beside its runtime form. What
    // can fail (reading, building, showing, sizing) is over before the first line goes out.
    if (arguments.Has("--json")) {
      LayoutJsonWriter json(out);
      auto streamed = StreamPreview(*options, json);
      if (!streamed) return BadInput(err, streamed.error());
      // Closes the JSON only after the whole layout has been streamed; a failed stream returns
      // above without it.
      json.Finish();
      return kDone;
    }
    // Unlike the JSON writer, the table is not given the stream until WriteTo, so a failed run
    // prints no part of it.
    LayoutTableWriter table;
    auto streamed = StreamPreview(*options, table);
    if (!streamed) return BadInput(err, streamed.error());
    table.WriteTo(out);
    return kDone;
  }
  // LayoutSvg draws the design layout too, so its controls must be kept on this route.
  options->design_controls = true;
  auto preview = RunPreview(*options);
  if (!preview) return BadInput(err, preview.error());
  // The picture is written before the layout is printed: when writing fails, the command ends with
  // the error and nothing has gone to out.
  auto written = WriteOutputFile(*svg_file, LayoutSvg(preview->design, preview->resized),
                                 {options->form_file}, "the picture");
  if (!written) return BadInput(err, written.error());
  out << (arguments.Has("--json") ? LayoutJson(preview->resized) : LayoutTable(preview->resized));
  return kDone;
}

// Goes through RunPreview as the --svg route does, but with no screen or size set, and prints what
// Preview discards: the parsed file, then the captured reference layout.
int Inspect(const Arguments& arguments, std::ostream& out, std::ostream& err) {
  PreviewOptions options;
  options.form_file = arguments.operands().front();
  auto limits = ReadLimitsOption(arguments);
  if (!limits) return UsageError(err, limits.error());
  options.limits = *limits;
  // The document and reference flags keep their default of true, since both are printed below. The
  // design controls are not, so they are dropped to save memory.
  options.design_controls = false;
  auto preview = RunPreview(options);
  if (!preview) return BadInput(err, preview.error());
  out << DocumentTree(preview->document) << "\n" << ReferenceTable(preview->reference);
  return kDone;
}

}  // namespace

// The switches appear twice, in the usage line and in the option list, so a new one belongs in
// both. It takes effect only once ReadPreviewOptions or Preview reads it.
Command PreviewCommand() {
  return Command{
      .name = "preview",
      .usage =
          "FORM.frm [--screen WxH] [--design-screen WxH]\n"
          "[--size WIDTHxHEIGHT | --scale PCT | --scale WPCTxHPCT]\n"
          "[--json] [--svg OUT.svg] [--max-file-size MB] [--code-page N]",
      .summary =
          "preview  loads the form in the in-memory runtime with its Morphel component, "
          "raises\n"
          "         Load and the first Resize, sizes the form and prints where every "
          "control is.",
      .options =
          {
              {"--screen", "WxH", "the screen it runs on, in pixels (default: the design screen)"},
              {"--design-screen", "WxH",
               "the screen it was designed on (default: as the file records,\nelse 1024x768)"},
              {"--size", "WxH", "then size the form to this outer size, in twips"},
              {"--scale", "PCT",
               "then size its inner area to PCT percent of the design size;\nWPCTxHPCT: width "
               "and height apart"},
              {"--json", "", "print the layout as JSON instead of a table"},
              {"--svg", "OUT.svg", "also draw the form at design size and after the resize"},
              MaxFileSizeOption(),
              CodePageOption(),
          },
      .operand = "form file",
      .run = Preview,
  };
}

Command InspectCommand() {
  return Command{
      .name = "inspect",
      .usage = "FORM.frm [--max-file-size MB] [--code-page N]",
      .summary = "inspect  prints the parsed form file and the reference layout captured from it.",
      .options = {MaxFileSizeOption(), CodePageOption()},
      .operand = "form file",
      .run = Inspect,
  };
}

// Defining a command's factory is not enough: it has to be listed here to be among the built-in
// commands.
std::vector<Command> BuiltInCommands() {
  return {PreviewCommand(), InspectCommand(), CheckCommand()};
}

}  // namespace morphel::tool
