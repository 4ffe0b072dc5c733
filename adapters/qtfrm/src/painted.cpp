/*
 * Paints a form's lines and shapes and turns the file's style numbers into Qt pens and brushes.
 * BorderPen and FillBrush make the pen and brush beforehand; the widgets keep them and use them at
 * each paint, working out the geometry anew from the current rectangle, so a resize needs no other
 * update.
 */
#include "painted.h"

#include <QPainter>
#include <algorithm>
#include <array>

namespace morphel::qtfrm {

LineWidget::LineWidget(QWidget* parent, QPen pen, bool falling)
    : QFrame(parent), pen_(std::move(pen)), falling_(falling) {}

void LineWidget::paintEvent(QPaintEvent*) {
  if (pen_.style() == Qt::NoPen) return;
  QPainter painter(this);
  // Only the slanting line is smoothed; horizontal and vertical ones stay sharp.
  painter.setRenderHint(QPainter::Antialiasing, frameShape() == QFrame::NoFrame);
  painter.setPen(pen_);
  // Half a pixel in on each side puts a one-pixel pen on pixel centres: a width of 100 runs from
  // 0.5 to 99.5.
  const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  if (frameShape() == QFrame::HLine) {
    painter.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
  } else if (frameShape() == QFrame::VLine) {
    painter.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
  } else if (falling_) {
    painter.drawLine(r.topLeft(), r.bottomRight());
  } else {
    painter.drawLine(r.bottomLeft(), r.topRight());
  }
}

ShapeWidget::ShapeWidget(QWidget* parent, ShapeStyle style)
    : QFrame(parent), style_(std::move(style)) {}

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // A stroke is centred on its outline, so half its width would fall outside the widget. A border
  // of 4 moves each side in by 2.
  const qreal inset = style_.border.style() == Qt::NoPen ? 0 : style_.border.widthF() / 2;
  QRectF r = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
  // Squares and circles keep equal sides, centred in the control.
  if (style_.shape == 1 || style_.shape == 3 || style_.shape == 5) {
    // In an area of 100 by 40 the side is 40 and the left edge is at 50 - 20 = 30.
    const qreal side = std::min(r.width(), r.height());
    r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
  }
  const auto draw = [&] {
    if (style_.shape == 2 || style_.shape == 3) {
      painter.drawEllipse(r);
    } else if (style_.shape == 4 || style_.shape == 5) {
      const qreal radius = std::min(r.width(), r.height()) / 6;
      painter.drawRoundedRect(r, radius, radius);
    } else {
      painter.drawRect(r);
    }
  };
  // The background goes first and without a pen, so a hatched fill drawn over it shows the back
  // colour in its gaps and the border is stroked only once.
  painter.setPen(Qt::NoPen);
  if (style_.background.style() != Qt::NoBrush) {
    painter.setBrush(style_.background);
    draw();
  }
  painter.setBrush(style_.fill);
  painter.setPen(style_.border);
  draw();
}

QPen BorderPen(int border_style, int border_width, const QColor& color) {
  constexpr std::array kStyles = {Qt::NoPen,       Qt::SolidLine,      Qt::DashLine, Qt::DotLine,
                                  Qt::DashDotLine, Qt::DashDotDotLine, Qt::SolidLine};
  const Qt::PenStyle style = border_style >= 0 && border_style < static_cast<int>(kStyles.size())
                                 ? kStyles[static_cast<std::size_t>(border_style)]
                                 : Qt::SolidLine;
  // A width of 0 becomes 1, as does a negative one.
  QPen pen(color, std::clamp(border_width, 1, 256), style);
  // The host draws dashes only for lines one pixel wide.
  if (border_width > 1 && style != Qt::NoPen) pen.setStyle(Qt::SolidLine);
  return pen;
}

QBrush FillBrush(int fill_style, const QColor& color) {
  constexpr std::array kStyles = {Qt::SolidPattern, Qt::NoBrush,         Qt::HorPattern,
                                  Qt::VerPattern,   Qt::BDiagPattern,    Qt::FDiagPattern,
                                  Qt::CrossPattern, Qt::DiagCrossPattern};
  // An unknown style fills nothing.
  if (fill_style < 0 || fill_style >= static_cast<int>(kStyles.size())) return Qt::NoBrush;
  return QBrush(color, kStyles[static_cast<std::size_t>(fill_style)]);
}

}  // namespace morphel::qtfrm
