// A window as the engine's form port: its name, sizes and font, read and written natively.

#include <QMdiArea>
#include <QMdiSubWindow>

#include "fonts.h"
#include "form_members.h"
#include "frame.h"
#include "mdi.h"
#include "morphel/host/scale_modes.h"
#include "morphel/qt/form.h"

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

host::Result<std::int32_t> Form::ScaleMode() {
  if (widget() == nullptr) return host::Fail(host::kObjectNotSet);
  if (IsMDI()) return host::Fail(host::kNoSuchMember);
  return host::kScalePixels;
}

host::Result<double> Form::FontSize() {
  if (widget() == nullptr) return host::Fail(host::kObjectNotSet);
  if (IsMDI()) return host::Fail(host::kNoSuchMember);
  return static_cast<double>(static_cast<float>(PointSize(*widget())));
}

host::Status Form::SetFontSize(double points) {
  if (widget() == nullptr) return host::Fail(host::kObjectNotSet);
  if (IsMDI()) return host::Fail(host::kNoSuchMember);
  return SetPointSize(*widget(), points, true);
}

void Form::PaintBackground() {
  // An MDI form has no drawing surface of its own.
  if (widget() != nullptr && !IsMDI()) qt::PaintBackground(*widget());
}

}  // namespace morphel::qt
