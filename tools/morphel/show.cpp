// 'morphel show': a form file as a live Qt window on the display, or as a picture of its real
// widgets at design size and after a resize, side by side.

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <ostream>

#include "command.h"
#include "morphel/frm/reader.h"
#include "morphel/host/window_states.h"
#include "morphel/qtfrm/window.h"
#include "option_values.h"
#include "output_file.h"
#include "posted_events.h"
#include "qt_notes.h"

namespace morphel::tool {

namespace {

constexpr int kGap = 16;

bool HasDisplay() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

// The window's size after the requested resize: an inner size in pixels, or percentages.
QSize ResizedSize(const SizeRequest& request, QSize design) {
  if (request.size) return {request.size->width, request.size->height};
  const double width = request.width_percent.value_or(150);
  const double height = request.height_percent.value_or(width);
  return {static_cast<int>(std::lround(design.width() * width / 100)),
          static_cast<int>(std::lround(design.height() * height / 100))};
}

QByteArray SideBySide(const QPixmap& left, const QPixmap& right) {
  QPixmap canvas(left.width() + kGap + right.width(), std::max(left.height(), right.height()));
  canvas.fill(QColor(0xe8, 0xe8, 0xe8));
  {
    QPainter painter(&canvas);
    painter.drawPixmap(0, 0, left);
    painter.drawPixmap(left.width() + kGap, 0, right);
  }
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  canvas.save(&buffer, "PNG");
  return png;
}

int Show(const Arguments& arguments, std::ostream&, std::ostream& err) {
  const std::string form_file = arguments.operands().front();
  const auto png_file = arguments.Value("--png");
  if (png_file && png_file->empty()) return UsageError(err, "option --png needs a file name");
  auto request = SizeRequestOption(arguments);
  if (!request) return UsageError(err, request.error());
  if (!png_file && !request->empty()) return UsageError(err, "--size and --scale go with --png");
  auto limits = ReadLimitsOption(arguments);
  if (!limits) return UsageError(err, limits.error());
  if (png_file && std::getenv("QT_QPA_PLATFORM") == nullptr) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  if (!png_file && !HasDisplay()) {
    return BadInput(err,
                    "no display to show the window on (DISPLAY and WAYLAND_DISPLAY are not set); "
                    "--png OUT.png renders it offscreen");
  }
  auto document = frm::ReadDocument(form_file, *limits);
  if (!document) return BadInput(err, document.error().Message());

  QuietQtNotes();
  int argc = 1;
  char program[] = "morphel";
  char* argv[] = {program, nullptr};
  QApplication app(argc, argv);
  auto window = qtfrm::BuildWindow(*document, form_file);
  if (!window) return BadInput(err, window.error());
  QWidget& widget = *window->widget();
  DeliverPostedEvents();
  DeliverPostedEventsAtShow(widget);
  if (!png_file) {
    if (window->window_state() == host::kWindowMaximized) {
      widget.showMaximized();
    } else {
      widget.show();
    }
    return QApplication::exec() == 0 ? kDone : kBadInput;
  }
  const QSize built = widget.size();
  widget.show();
  QApplication::processEvents();
  const QPixmap design = widget.grab();
  widget.resize(ResizedSize(*request, built));
  QApplication::processEvents();
  const QPixmap resized = widget.grab();
  const QByteArray png = SideBySide(design, resized);
  DeliverPostedEvents();
  auto written = WriteOutputFile(*png_file, std::string_view(png.constData(), png.size()),
                                 {form_file}, "the picture");
  if (!written) return BadInput(err, written.error());
  return kDone;
}

Command ShowCommand() {
  return Command{
      .name = "show",
      .usage =
          "FORM.frm [--png OUT.png [--size WxH | --scale PCT | --scale WPCTxHPCT]]\n"
          "[--max-file-size MB]",
      .summary =
          "show     opens the form as a Qt window of real widgets with its Morphel component:\n"
          "         resize it and the controls follow. With --png, renders it offscreen\n"
          "         instead, at design size and after a resize, side by side.",
      .options =
          {
              {"--png", "OUT.png", "write the picture here instead of opening a window"},
              {"--size", "WxH", "the window's inner size after the resize, in pixels"},
              {"--scale", "PCT",
               "the inner size after the resize in percent of the design size\n(default 150);"
               " WPCTxHPCT: width and height apart"},
              MaxFileSizeOption(),
          },
      .operand = "form file",
      .run = Show,
  };
}

const bool registered = RegisterCommand(ShowCommand());

}  // namespace

}  // namespace morphel::tool
