#pragma once
// The form's drawn controls: lines and shapes paint themselves inside their rectangle, which the
// component scales like any control's.

#include <QColor>
#include <QFrame>
#include <QPen>

namespace morphel::qtfrm {

// A line from one corner of the widget to the other, or along its middle when the widget is a
// horizontal or vertical line (frame shape HLine or VLine, which the Qt adapter reads as a Line).
class LineWidget final : public QFrame {
 public:
  // `falling`: from the top left to the bottom right, else from the bottom left to the top right.
  LineWidget(QWidget* parent, QPen pen, bool falling);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPen pen_;
  bool falling_;
};

struct ShapeStyle {
  int shape = 0;      // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 square
  QPen border;        // Qt::NoPen for a transparent border
  QBrush fill;        // Qt::NoBrush for a transparent fill
  QBrush background;  // an opaque shape's back colour, below the fill
};

class ShapeWidget final : public QFrame {
 public:
  ShapeWidget(QWidget* parent, ShapeStyle style);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ShapeStyle style_;
};

// The pen of a line or a shape's border: BorderStyle 0 transparent, 1 solid, 2 dash, 3 dot,
// 4 dash-dot, 5 dash-dot-dot, 6 inside solid.
QPen BorderPen(int border_style, int border_width, const QColor& color);
// A shape's FillStyle: 0 solid, 1 transparent, 2 horizontal lines ... 7 diagonal cross.
QBrush FillBrush(int fill_style, const QColor& color);

}  // namespace morphel::qtfrm
