// The form's members by name: those the component's handlers of Load and Resize, CenterForm,
// SaveForm and RestoreForm use (Name, the outer Left, Top, Width and Height, the inner
// ScaleWidth and ScaleHeight, ScaleMode, WindowState and Move). The engine's pass reads and writes
// the form through its port instead.

#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <array>

#include "form_members.h"
#include "frame.h"
#include "morphel/host/names.h"
#include "morphel/qt/form.h"
#include "on_screen.h"

namespace morphel::qt {

namespace {

host::Variant Single(int value) {
  return host::Variant(static_cast<float>(value));
}

// A coordinate in pixels: the host's whole-number conversion (nearest, ties to even); 380 beyond
// what Qt's rectangles can add up (16777215 either way), and for a size also when negative.
host::Result<int> ToPixels(const host::Variant& value, bool extent) {
  auto l = value.ToLong();
  if (!l) return host::FailureOf(l);
  if (*l < (extent ? 0 : -QWIDGETSIZE_MAX) || *l > QWIDGETSIZE_MAX) {
    return host::Fail(host::kInvalidPropertyValue);
  }
  return static_cast<int>(*l);
}

// Less than this inside the frame is no window a user can see or work in.
constexpr QSize kSmallestClient(16, 16);

// Whether `outer` leaves the window less than its minimum inside the frame. Such a Move comes
// above all from a layout saved while the window was collapsed (0 x 0, or the frame alone):
// taken, it would collapse the window again, and be saved so, at every start.
bool BelowTheWindowsMinimum(const QWidget& form, const QRect& outer) {
  const QSize client = outer.marginsRemoved(ToldFrame(form).value_or(QMargins())).size();
  const QSize minimum = form.minimumSize().expandedTo(kSmallestClient);
  return client.width() < minimum.width() || client.height() < minimum.height();
}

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

host::Result<host::Variant> Form::Get(std::string_view member, host::Args) {
  QWidget* form = widget();
  if (form == nullptr) return host::Fail(host::kObjectNotSet);
  using host::SameName;
  if (SameName(member, "Name")) {
    auto name = Name();
    if (!name) return std::unexpected(name.error());
    return host::Variant(std::move(*name));
  }
  const QRect outer = OuterGeometry(*form);
  if (SameName(member, "Left")) return Single(outer.x());
  if (SameName(member, "Top")) return Single(outer.y());
  if (SameName(member, "Width")) return Single(outer.width());
  if (SameName(member, "Height")) return Single(outer.height());
  const bool scale_width = SameName(member, "ScaleWidth");
  if (scale_width || SameName(member, "ScaleHeight")) {
    auto extent =
        Extent(scale_width ? engine::FormExtent::ScaleWidth : engine::FormExtent::ScaleHeight);
    if (!extent) return std::unexpected(extent.error());
    return Single(static_cast<int>(*extent));
  }
  if (SameName(member, "ScaleMode")) {
    auto mode = ScaleMode();
    if (!mode) return std::unexpected(mode.error());
    return host::Variant(static_cast<std::int16_t>(*mode));
  }
  if (SameName(member, "WindowState")) return host::Variant(std::int16_t{WindowStateOf(*form)});
  return host::Fail(host::kNoSuchMember);
}

host::Status Form::Set(std::string_view member, const host::Variant& value, host::Args) {
  QWidget* form = widget();
  if (form == nullptr) return host::Fail(host::kObjectNotSet);
  using host::SameName;
  if (SameName(member, "WindowState")) {
    auto number = value.ToLong();
    if (!number) return host::FailureOf(number);
    const auto state = host::WindowStateFrom(*number);
    if (!state) return host::Fail(host::kInvalidPropertyValue);
    const Qt::WindowStates keep =
        form->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
    const Qt::WindowState wanted = *state == host::kWindowMinimized   ? Qt::WindowMinimized
                                   : *state == host::kWindowMaximized ? Qt::WindowMaximized
                                                                      : Qt::WindowNoState;
    if (WindowStateOf(*form) != *state) form->setWindowState(keep | wanted);
    return {};
  }
  const std::array<std::string_view, 4> sides = {"Left", "Top", "Width", "Height"};
  for (std::size_t i = 0; i < sides.size(); ++i) {
    if (!SameName(member, sides[i])) continue;
    auto pixels = ToPixels(value, i >= 2);
    if (!pixels) return host::FailureOf(pixels);
    if (WindowStateOf(*form) != host::kWindowNormal) return host::Fail(host::kMinimizedOrMaximized);
    QRect outer = OuterGeometry(*form);
    if (i == 0) outer.moveLeft(*pixels);
    if (i == 1) outer.moveTop(*pixels);
    if (i == 2) outer.setWidth(*pixels);
    if (i == 3) outer.setHeight(*pixels);
    SetOuterGeometry(*form, outer);
    NoteOuterWrite();
    return {};
  }
  if (SameName(member, "Name")) return host::Fail(host::kSetNotAtRunTime);
  if (Get(member)) return host::Fail(host::kReadOnly);
  return host::Fail(host::kNoSuchMember);
}

host::Result<host::Variant> Form::Call(std::string_view member, host::Args args) {
  QWidget* form = widget();
  if (form == nullptr) return host::Fail(host::kObjectNotSet);
  if (!host::SameName(member, "Move")) return host::Fail(host::kNoSuchMember);
  // Move (Left [, Top [, Width [, Height]]]): omitted or empty arguments keep their values.
  if (args.empty() || args.size() > 4 || args[0].IsEmpty()) return host::Fail(host::kInvalidCall);
  if (WindowStateOf(*form) != host::kWindowNormal) return host::Fail(host::kMinimizedOrMaximized);
  const QRect from = OuterGeometry(*form);
  std::array<int, 4> v = {from.x(), from.y(), from.width(), from.height()};
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i].IsEmpty()) continue;
    auto pixels = ToPixels(args[i], i >= 2);
    if (!pixels) return host::FailureOf(pixels);
    v[i] = *pixels;
  }
  QRect outer(v[0], v[1], v[2], v[3]);
  if (BelowTheWindowsMinimum(*form, outer)) return host::Fail(host::kInvalidPropertyValue);
  SetOuterGeometry(*form, outer);
  if (KeepsOnScreen()) {
    // While the frame is unknown the frame geometry is what was asked for.
    const QRect asked = OuterGeometry(*form);
    outer = FitOnConnectedScreens(asked);
    if (outer != asked) {
      if (BelowTheWindowsMinimum(*form, outer)) return host::Fail(host::kInvalidPropertyValue);
      SetOuterGeometry(*form, outer);
    }
  }
  NoteOuterWrite();
  return host::Variant();
}

}  // namespace morphel::qt
