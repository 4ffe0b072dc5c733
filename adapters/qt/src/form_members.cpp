// What the form's members by name (engine::WindowForm) read and write of the window: its outer
// geometry, held to a window a user can see, and its state; and its background picture.

#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include "form_members.h"
#include "frame.h"
#include "morphel/qt/form.h"

namespace morphel::qt {

namespace {

// Less than this inside the frame is no window a user can see or work in.
constexpr QSize kSmallestClient(16, 16);

}  // namespace

// Such a Move comes above all from a layout saved while the window was collapsed (0 x 0, or the
// frame alone): taken, it would collapse the window again, and be saved so, at every start.
bool BelowTheWindowsMinimum(const QWidget& form, const QRect& outer) {
  const QSize client = outer.marginsRemoved(ToldFrame(form).value_or(QMargins())).size();
  const QSize minimum = form.minimumSize().expandedTo(kSmallestClient);
  return client.width() < minimum.width() || client.height() < minimum.height();
}

namespace {

// Stretches the picture over the rectangle as the form's background, which Qt repaints itself.
void StretchPicture(QWidget& form, const QPixmap& pixmap, const QRect& rect) {
  if (rect.width() <= 0 || rect.height() <= 0 || form.width() <= 0 || form.height() <= 0) return;
  // Only the client area shows; what falls outside it is clipped, however large the rectangle.
  QPixmap background(form.size());
  background.fill(form.palette().color(QPalette::Window));
  {
    QPainter painter(&background);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect, pixmap);
  }
  QPalette palette = form.palette();
  palette.setBrush(QPalette::Window, QBrush(background));
  form.setPalette(palette);
  form.setAutoFillBackground(true);
}

}  // namespace

void PaintBackground(QWidget& form) {
  const QPixmap pixmap = form.property("picture").value<QPixmap>();
  if (pixmap.isNull()) return;
  const QRect outer = OuterGeometry(form);
  StretchPicture(form, pixmap, QRect(0, 0, outer.width(), outer.height()));
}

host::WindowState WindowStateOf(const QWidget& form) {
  const Qt::WindowStates state = form.windowState();
  if (state & Qt::WindowMinimized) return host::kWindowMinimized;
  if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) return host::kWindowMaximized;
  return host::kWindowNormal;
}

engine::WindowRect Form::Outer() const {
  const QRect outer = OuterGeometry(*widget());
  return {outer.x(), outer.y(), outer.width(), outer.height()};
}

host::WindowState Form::CurrentState() const {
  return WindowStateOf(*widget());
}

void Form::ApplyState(host::WindowState state) {
  QWidget& form = *widget();
  const Qt::WindowStates keep =
      form.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
  const Qt::WindowState wanted = state == host::kWindowMinimized   ? Qt::WindowMinimized
                                 : state == host::kWindowMaximized ? Qt::WindowMaximized
                                                                   : Qt::WindowNoState;
  form.setWindowState(keep | wanted);
}

}  // namespace morphel::qt
