// 'morphel show': a form file as a live Qt window on the display, or as a picture of its real
// widgets at design size and after a resize, side by side.

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ostream>

#include "command.h"
#include "large_stack.h"
#include "morphel/frm/reader.h"
#include "morphel/host/window_states.h"
#include "morphel/qtfrm/window.h"
#include "option_values.h"
#include "output_file.h"
#include "posted_events.h"
#include "qt_notes.h"
#include "wx_output.h"

namespace morphel::tool {

namespace {

constexpr int kGap = 16;

// A platform named in QT_QPA_PLATFORM counts as a display, since Qt then uses that one. A variable
// set to nothing counts as not set.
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
  // Without a request both axes use 150 percent, so 400x300 becomes 600x450. A width percentage
  // given alone applies to the height too.
  const double width = request.width_percent.value_or(150);
  const double height = request.height_percent.value_or(width);
  return {static_cast<int>(std::lround(design.width() * width / 100)),
          static_cast<int>(std::lround(design.height() * height / 100))};
}

// The largest window drawn after the resize: the offscreen window, its copy and the picture each
// hold 4 bytes a pixel, so this bounds the memory a picture takes to a few hundred megabytes.
constexpr int kLargestSide = 8192;
constexpr std::int64_t kLargestArea = std::int64_t{4096} * 4096;

// Why the window cannot be drawn at `size`; empty when it can.
std::string TooLargeToDraw(QSize size, std::string_view which) {
  const std::int64_t area = std::int64_t{size.width()} * size.height();
  if (size.width() <= kLargestSide && size.height() <= kLargestSide && area <= kLargestArea) {
    return "";
  }
  return "the window " + std::string(which) + " would be " + std::to_string(size.width()) + " x " +
         std::to_string(size.height()) + " pixels; the picture is drawn up to " +
         std::to_string(kLargestSide) + " pixels a side and " + std::to_string(kLargestArea) +
         " pixels in all (4096 x 4096)";
}

// The two sides as one PNG; empty when it cannot be made (no memory for it, an encoder failure).
QByteArray SideBySide(const QPixmap& left, const QPixmap& right) {
  if (left.isNull() || right.isNull()) return {};
  QPixmap canvas(left.width() + kGap + right.width(), std::max(left.height(), right.height()));
  if (canvas.isNull()) return {};
  canvas.fill(QColor(0xe8, 0xe8, 0xe8));
  {
    QPainter painter(&canvas);
    painter.drawPixmap(0, 0, left);
    painter.drawPixmap(left.width() + kGap, 0, right);
  }
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!canvas.save(&buffer, "PNG")) return {};
  return png;
}

int ShowOnThisThread(const Arguments& arguments, std::ostream& out, std::ostream& err) {
  const std::string form_file = arguments.operands().front();
  const auto png_file = arguments.Value("--png");
  if (png_file && png_file->empty()) return UsageError(err, "option --png needs a file name");
  auto request = SizeRequestOption(arguments);
  if (!request) return UsageError(err, request.error());
  if (!png_file && !request->empty()) return UsageError(err, "--size and --scale go with --png");
  auto limits = ReadLimitsOption(arguments);
  if (!limits) return UsageError(err, limits.error());
  const std::string toolkit = arguments.Value("--toolkit").value_or("qt");
  if (toolkit != "qt" && toolkit != "wx") {
    return UsageError(err, "option --toolkit takes qt or wx, not '" + toolkit + "'");
  }
  if (toolkit == "wx") {
    auto document = frm::ReadDocument(form_file, *limits);
    if (!document) return BadInput(err, document.error().Message());
    for (const std::string& note : document->read_notes) Warn(err, note);
    return ShowWithWx(*document, form_file, png_file, *request, out, err);
  }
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
  for (const std::string& note : document->read_notes) Warn(err, note);

  QuietQtNotes();
  int argc = 1;
  char program[] = "morphel";
  char* argv[] = {program, nullptr};
  QApplication app(argc, argv);
  auto window = qtfrm::BuildWindow(*document, form_file);
  if (!window) return BadInput(err, window.error());
  QWidget& widget = *window->widget();
  DeliverPostedEvents();
  DeliverPostedEventsBeforePasses(widget);
  // Shown minimized it would show nothing: it opens at its design size, and says why.
  if (window->window_state() == host::kWindowMinimized) {
    out << form_file << ": saved minimized; shown normal at its design size\n";
  }
  if (!png_file) {
    if (window->window_state() == host::kWindowMaximized) {
      widget.showMaximized();
    } else {
      widget.show();
    }
    return QApplication::exec() == 0 ? kDone : kBadInput;
  }
  const QSize built = widget.size();
  const QSize asked = ResizedSize(*request, built);
  // The design side too: on a display of several large screens the window may be held only at
  // four times the desktop.
  for (const auto& [size, which] :
       {std::pair{built, "at design size"}, std::pair{asked, "after the resize"}}) {
    if (auto too_large = TooLargeToDraw(size, which); !too_large.empty()) {
      return BadInput(err, form_file + ": " + too_large);
    }
  }
  widget.show();
  QApplication::processEvents();
  const QPixmap design = widget.grab();
  widget.resize(asked);
  QApplication::processEvents();
  const QPixmap resized = widget.grab();
  const QByteArray png = SideBySide(design, resized);
  if (png.isEmpty()) return BadInput(err, *png_file + ": cannot draw the picture");
  DeliverPostedEvents();
  auto written = WriteOutputFile(*png_file, std::string_view(png.constData(), png.size()),
                                 {form_file}, "the picture");
  if (!written) return BadInput(err, written.error());
  return kDone;
}

// Qt paints the children of one widget by a call per sibling, one inside the other: a form of
// 100,000 controls side by side goes about 30 MB deep, far past the 8 MB of a main thread.
constexpr std::size_t kPaintStackBytes = std::size_t{512} << 20;

int Show(const Arguments& arguments, std::ostream& out, std::ostream& err) {
  return RunWithStack(kPaintStackBytes, [&] { return ShowOnThisThread(arguments, out, err); });
}

Command ShowCommand() {
  return Command{
      .name = "show",
      .usage =
          "FORM.frm [--png OUT.png [--size WxH | --scale PCT | --scale WPCTxHPCT]]\n"
          "[--toolkit qt|wx] [--max-file-size MB] [--code-page N]",
      .summary =
          "show     opens the form as a Qt window of real widgets with its Morphel component:\n"
          "         resize it and the controls follow. With --png, renders it offscreen\n"
          "         instead, at design size and after a resize, side by side. With --toolkit\n"
          "         wx, a window of native wx controls (on an X display, also for --png).",
      .options =
          {
              {"--png", "OUT.png", "write the picture here instead of opening a window"},
              {"--size", "WxH", "the window's inner size after the resize, in pixels"},
              {"--scale", "PCT",
               "the inner size after the resize in percent of the design size\n(default 150);"
               " WPCTxHPCT: width and height apart"},
              {"--toolkit", "qt|wx", "the toolkit of the window (default qt)"},
              MaxFileSizeOption(),
              CodePageOption(),
          },
      .operand = "form file",
      .run = Show,
  };
}

// Runs during static initialization, which puts the command in place without a call from
// elsewhere.
const bool registered = RegisterCommand(ShowCommand());

}  // namespace

}  // namespace morphel::tool
