// 'morphel convert': a form file as a Qt Designer file.

#include <QApplication>
#include <cstdlib>
#include <ostream>

#include "command.h"
#include "morphel/frm/reader.h"
#include "morphel/qtfrm/designer_file.h"
#include "morphel/qtfrm/window.h"
#include "option_values.h"
#include "output_file.h"
#include "posted_events.h"
#include "qt_notes.h"

namespace morphel::tool {

namespace {

int Convert(const Arguments& arguments, std::ostream&, std::ostream& err) {
  const std::string form_file = arguments.operands().front();
  const auto ui_file = arguments.Value("--output");
  if (!ui_file) return UsageError(err, "convert needs -o FORM.ui");
  if (ui_file->empty()) return UsageError(err, "option --output needs a file name");
  auto limits = ReadLimitsOption(arguments);
  if (!limits) return UsageError(err, limits.error());
  auto document = frm::ReadDocument(form_file, *limits);
  if (!document) return BadInput(err, document.error().Message());

  // The widgets are built, never shown.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) qputenv("QT_QPA_PLATFORM", "offscreen");
  QuietQtNotes();
  int argc = 1;
  char program[] = "morphel";
  char* argv[] = {program, nullptr};
  QApplication app(argc, argv);
  qtfrm::WindowOptions options;
  options.attach = false;
  auto window = qtfrm::BuildWindow(*document, form_file, options);
  if (!window) return BadInput(err, window.error());
  auto written = WriteOutputFile(*ui_file, qtfrm::DesignerFile(*window->widget()), {form_file},
                                 "the Designer file");
  DeliverPostedEvents();
  if (!written) return BadInput(err, written.error());
  return kDone;
}

Command ConvertCommand() {
  return Command{
      .name = "convert",
      .usage = "FORM.frm -o FORM.ui [--max-file-size MB]",
      .summary =
          "convert  writes the form as a Qt Designer file: its widgets with absolute geometry\n"
          "         in pixels, their properties, menus and tab order; QUiLoader and uic read it.",
      .options = {{"--output", "FORM.ui", "the Designer file to write", "-o"}, MaxFileSizeOption()},
      .operand = "form file",
      .run = Convert,
  };
}

const bool registered = RegisterCommand(ConvertCommand());

}  // namespace

}  // namespace morphel::tool
