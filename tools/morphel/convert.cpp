// 'morphel convert': a form file as a Qt Designer file.

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <vector>

#include "command.h"
#include "morphel/frm/reader.h"
#include "morphel/host/names.h"
#include "morphel/qtfrm/designer_file.h"
#include "morphel/qtfrm/window.h"
#include "option_values.h"
#include "output_file.h"
#include "posted_events.h"
#include "project_convert.h"
#include "qt_notes.h"
#include "wx_output.h"

namespace morphel::tool {

namespace {

namespace fs = std::filesystem;

// Options are checked before any file is read. The paths then part: a project leaves first, an XRC
// target once the document is read, and only a Designer file needs the QApplication and widgets.
int Convert(const Arguments& arguments, std::ostream& out, std::ostream& err) {
  // ConvertCommand keeps Command's default bounds of one operand at least and at most, so the
  // parser guarantees that front() exists.
  const std::string form_file = arguments.operands().front();
  const auto ui_file = arguments.Value("--output");
  if (!ui_file) return UsageError(err, "convert needs -o FORM.ui or -o FORM.xrc");
  if (ui_file->empty()) return UsageError(err, "option --output needs a file name");
  if (fs::path(form_file).extension().string().size() == 4 &&
      host::SameName(fs::path(form_file).extension().string(), ".vbp")) {
    return ConvertProject(arguments, err);
  }
  auto limits = ReadLimitsOption(arguments);
  if (!limits) return UsageError(err, limits.error());
  auto document = frm::ReadDocument(form_file, *limits);
  if (!document) return BadInput(err, document.error().Message());
  // Warnings come before the two output kinds part, so both give them, even when a later step
  // fails.
  for (const std::string& note : document->read_notes) Warn(err, note);
  // An XRC file is written from the form's model: no toolkit, no display.
  if (IsXrcTarget(*ui_file)) return ConvertToXrc(*document, form_file, *ui_file, out, err);

  // The widgets are built, never shown.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) qputenv("QT_QPA_PLATFORM", "offscreen");
  QuietQtNotes();
  // QApplication keeps references to argc and argv, so both are declared before it and outlive it.
  int argc = 1;
  char program[] = "morphel";
  char* argv[] = {program, nullptr};
  // Qt picks its platform plugin here, so the variable has to be set by now; widgets can be built
  // only after this line.
  QApplication app(argc, argv);
  qtfrm::WindowOptions options;
  options.attach = false;
  // Declared after app, so the widgets are destroyed before the application object they need.
  auto window = qtfrm::BuildWindow(*document, form_file, options);
  if (!window) return BadInput(err, window.error());
  // The pictures go beside the .ui, named after it: Form1.ui refers to Form1_Image1.png.
  const std::filesystem::path ui_path(*ui_file);
  std::vector<qtfrm::DesignerPicture> pictures;
  const std::string designer =
      qtfrm::DesignerFile(*window->widget(), ui_path.stem().string() + "_", pictures);
  for (const qtfrm::DesignerPicture& picture : pictures) {
    // For "out/Form1.ui" the picture goes to "out/Form1_Image1.png"; a bare file name has an empty
    // parent, which leaves the path relative to the working directory.
    const std::string target = (ui_path.parent_path() / picture.file_name).string();
    // Pictures are written before the Designer file, so a failure here returns without writing a
    // .ui that refers to a missing picture. Pictures written earlier in the loop stay.
    auto saved = WriteOutputFile(target, picture.png, {form_file}, "the picture");
    if (!saved) {
      DeliverPostedEvents();
      return BadInput(err, saved.error());
    }
  }
  auto written = WriteOutputFile(*ui_file, designer, {form_file}, "the Designer file");
  // Called before the result is checked, so success and failure both pass through it while app and
  // window still exist.
  DeliverPostedEvents();
  if (!written) return BadInput(err, written.error());
  return kDone;
}

// Convert asks for "--output" by this exact name, so a renamed option has to change in both
// places.
Command ConvertCommand() {
  return Command{
      .name = "convert",
      .usage =
          "FORM.frm -o FORM.ui|FORM.xrc [--max-file-size MB] [--code-page N]\n"
          "PROJECT.vbp -o DIR [--force] [--max-file-size MB] [--code-page N]",
      .summary =
          "convert  writes the form as a Qt Designer file: its widgets with absolute geometry\n"
          "         in pixels, their properties, menus and tab order; QUiLoader and uic read it.\n"
          "         Each picture goes beside it as a PNG named after it (FORM_Image1.png).\n"
          "         With -o FORM.xrc, a wx resource file that wxXmlResource loads.\n"
          "         A project (.vbp) becomes a Qt CMake application in DIR: every form as a\n"
          "         Designer file with a class that attaches the component, main.cpp showing\n"
          "         the startup form, the event procedures as slots holding the old code as\n"
          "         comments, and MIGRATION.md saying what was not carried.",
      .options = {{"--output", "OUT",
                   "the Designer (.ui) or wx resource (.xrc) file to write; for a project,\n"
                   "the folder",
                   "-o"},
                  {"--force", "", "write into a folder that is not empty (a project)"},
                  MaxFileSizeOption(),
                  CodePageOption()},
      .operand = "form file",
      .run = Convert,
  };
}

// The constant exists for its initialiser, which adds the command.
const bool registered = RegisterCommand(ConvertCommand());

}  // namespace

}  // namespace morphel::tool
