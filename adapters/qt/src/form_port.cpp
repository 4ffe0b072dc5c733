// A window as the engine's form port: its name, sizes, font and screens, read and written natively.

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

#include "fonts.h"
#include "form_members.h"
#include "frame.h"
#include "mdi.h"
#include "morphel/qt/form.h"
#include "qt_values.h"

namespace morphel::qt {

host::Result<std::string> Form::Name() {
  QWidget* form = widget();
  if (form == nullptr) return host::Fail(host::kObjectNotSet);
  // A child form is the widget designed for it; the sub-window only frames it.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(form);
      sub != nullptr && sub->widget() != nullptr && !sub->widget()->objectName().isEmpty()) {
    return sub->widget()->objectName().toStdString();
  }
  // The registry knows a form by its name, so a form never has an empty one.
  const QString name = form->objectName();
  return name.isEmpty() ? std::string(form->metaObject()->className()) : name.toStdString();
}

host::Result<double> Form::Extent(engine::FormExtent extent) {
  QWidget* form = widget();
  if (form == nullptr) return host::Fail(host::kObjectNotSet);
  switch (extent) {
    case engine::FormExtent::Width:
      return OuterGeometry(*form).width();
    case engine::FormExtent::Height:
      return OuterGeometry(*form).height();
    default:
      break;
  }
  // The inner size is the client's: an MDI form's area, a child form's widget.
  const QWidget* inner = MdiAreaOf(*form);
  if (inner == nullptr) inner = &ClientOf(*form);
  return extent == engine::FormExtent::ScaleWidth ? inner->width() : inner->height();
}

double Form::WindowFontSize() const {
  return static_cast<double>(static_cast<float>(PointSize(*widget())));
}

host::Status Form::SetWindowFontSize(double points) {
  return SetPointSize(*widget(), points, true);
}

void Form::PaintWindowBackground() {
  qt::PaintBackground(*widget());
}

std::vector<engine::WindowRect> Form::Screens() const {
  std::vector<engine::WindowRect> areas;
  for (const QScreen* screen : QGuiApplication::screens()) {
    areas.push_back(ToWindowRect(screen->availableGeometry()));
  }
  return areas;
}

}  // namespace morphel::qt
