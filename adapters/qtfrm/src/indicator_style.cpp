#include "indicator_style.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleOption>

namespace morphel::qtfrm {

namespace {

// At 96 dpi the designer's box is 13 pixels and its caption starts 4 pixels after it, where
// the application's style may take 20 or more: a snug caption would lose its last letters.
constexpr int kBoxPixels = 13;
constexpr int kGapPixels = 4;

class DesignerIndicators final : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    switch (metric) {
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight:
        return Scaled(kBoxPixels, widget);
      case PM_CheckBoxLabelSpacing:
      case PM_RadioButtonLabelSpacing:
        return Scaled(kGapPixels, widget);
      default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }

 private:
  static int Scaled(int pixels, const QWidget* widget) {
    const int dpi = widget != nullptr ? widget->logicalDpiX() : 96;
    return (pixels * dpi + 48) / 96;
  }
};

QStyle* Style() {
  // One for the application, owned by it; a new application gets a new one.
  static QPointer<QProxyStyle> style;
  if (style.isNull()) {
    style = new DesignerIndicators();
    style->setParent(QApplication::instance());
  }
  return style.data();
}

}  // namespace

void UseDesignerIndicator(QWidget& widget) {
  if (qobject_cast<QCheckBox*>(&widget) == nullptr &&
      qobject_cast<QRadioButton*>(&widget) == nullptr) {
    return;
  }
  if (QApplication::instance() == nullptr) return;
  widget.setStyle(Style());
}

}  // namespace morphel::qtfrm
