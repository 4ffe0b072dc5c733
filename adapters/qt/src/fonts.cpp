#include "fonts.h"

#include <QLabel>

#include "morphel/host/font_size.h"

namespace morphel::qt {

namespace {

// A Qt widget takes on its parent's font where it sets none itself; the children keep theirs.
void KeepChildFonts(QWidget& form) {
  for (QObject* child : form.children()) {
    if (!child->isWidgetType()) continue;
    auto* widget = static_cast<QWidget*>(child);
    if (widget->isWindow() || widget->font().resolveMask() == QFont::AllPropertiesResolved) {
      continue;
    }
    QFont own = widget->font();
    own.setResolveMask(QFont::AllPropertiesResolved);
    widget->setFont(own);
  }
}

}  // namespace

double PointSize(const QWidget& widget) {
  const QFont& font = widget.font();
  if (font.pointSizeF() > 0) return font.pointSizeF();
  return font.pixelSize() * 72.0 / widget.logicalDpiY();
}

bool IsAutoSizeLabel(const QWidget& widget) {
  return qobject_cast<const QLabel*>(&widget) != nullptr && widget.property("autoSize").toBool();
}

host::Status SetPointSize(QWidget& widget, double size, bool owns_child_fonts) {
  if (!host::FontTakes(size)) return host::Fail(host::kInvalidPropertyValue);
  QFont font = widget.font();
  // A pass sets every font again at every resize; an unchanged size must not cost a relayout.
  if (font.pointSizeF() == size) return {};
  font.setPointSizeF(size);
  if (owns_child_fonts) KeepChildFonts(widget);
  widget.setFont(font);
  if (IsAutoSizeLabel(widget)) widget.adjustSize();
  return {};
}

}  // namespace morphel::qt
