/*
 * Answers the member lookups in which MDI windows differ from plain ones. MdiGet asks MdiAreaOf
 * whether the form is a main window around a QMdiArea, then whether it is a sub-window holding a
 * widget; a member that neither branch claims comes back as nullopt, which leaves the answer to
 * the caller. No state is kept: each call works out the window's role again from its current
 * widgets.
 */
#include "mdi.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "morphel/host/names.h"
#include "qt_values.h"

namespace morphel::qt {

namespace {

// An MDI form has no font, scale mode or drawing surface of its own.
bool LackedByMdiForm(std::string_view member) {
  for (std::string_view lacked : {"Font", "ScaleMode", "AutoRedraw", "PaintPicture"}) {
    if (host::SameName(member, lacked)) return true;
  }
  return false;
}

std::optional<host::Result<host::Variant>> InnerSize(const QWidget& client,
                                                     std::string_view member) {
  if (host::SameName(member, "ScaleWidth")) return Single(client.width());
  if (host::SameName(member, "ScaleHeight")) return Single(client.height());
  return std::nullopt;
}

}  // namespace

QMdiArea* MdiAreaOf(const QWidget& window) {
  const auto* main = qobject_cast<const QMainWindow*>(&window);
  // qobject_cast accepts null, so a main window without a central widget also gives null here.
  return main != nullptr ? qobject_cast<QMdiArea*>(main->centralWidget()) : nullptr;
}

QMdiSubWindow* SubWindowFor(QWidget* widget) {
  if (widget == nullptr) return nullptr;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(widget)) return sub;
  auto* sub = qobject_cast<QMdiSubWindow*>(widget->parentWidget());
  // Having a sub-window as parent is not enough: a size grip or other helper child has one too, so
  // widget() must point back at this widget.
  return sub != nullptr && sub->widget() == widget ? sub : nullptr;
}

QWidget& ClientOf(QWidget& form) {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(&form); sub != nullptr && sub->widget()) {
    return *sub->widget();
  }
  return form;
}

QSize SubWindowFrame(const QMdiSubWindow& sub) {
  if (sub.widget() == nullptr) return {0, 0};
  // A 410 x 330 sub-window around a 400 x 300 widget gives 10 x 30.
  return sub.size() - sub.widget()->size();
}

std::optional<host::Result<host::Variant>> MdiGet(QWidget& form, std::string_view member) {
  if (const QMdiArea* area = MdiAreaOf(form)) {
    if (LackedByMdiForm(member)) return host::Fail(host::kNoSuchMember);
    return InnerSize(*area, member);
  }
  if (auto* sub = qobject_cast<QMdiSubWindow*>(&form); sub != nullptr && sub->widget()) {
    const QWidget& client = *sub->widget();
    // The child form is the widget designed for it; the sub-window only frames it.
    if (host::SameName(member, "Name") && !client.objectName().isEmpty()) {
      return host::Variant(ToStdString(client.objectName()));
    }
    return InnerSize(client, member);
  }
  return std::nullopt;
}

std::optional<host::Status> MdiLacks(QWidget& form, std::string_view member) {
  if (MdiAreaOf(form) != nullptr && LackedByMdiForm(member)) {
    return host::Fail(host::kNoSuchMember);
  }
  return std::nullopt;
}

}  // namespace morphel::qt
