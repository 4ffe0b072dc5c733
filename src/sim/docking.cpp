// Aligned controls: toolbars, status bars and picture boxes that the host keeps at an edge of
// the form's inner area whatever is written to them or however the form is sized.

#include <algorithm>
#include <limits>

#include "control_impl.h"
#include "form_impl.h"

namespace morphel::sim {

namespace {

constexpr int kAlignTop = 1;
constexpr int kAlignBottom = 2;
constexpr int kAlignLeft = 3;
constexpr int kAlignRight = 4;

// Sums of sizes near the Single limit stay numbers: a position that no Single holds is pinned at
// the largest one, so nothing downstream reads an infinity.
float Pinned(double v) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(v, -kLargest, kLargest));
}

}  // namespace

bool Control::Impl::Docked() const {
  return kind->dockable && align != 0 && container.expired();
}

void Control::Impl::Redock() const {
  if (Docked()) DockOwnForm();
}

void Control::Impl::DockOwnForm() const {
  if (auto f = form.lock()) f->impl().Dock();
}

void Form::Impl::Dock() {
  // A minimized window lays nothing out: the bars keep their places for the restore.
  if (window_state == host::kWindowMinimized) return;
  const double width = static_cast<double>(InnerWidth()) / UnitX();
  const double height = static_cast<double>(InnerHeight()) / UnitY();
  double top = 0, bottom = 0, left = 0, right = 0;
  // Top and bottom bars span the whole width; the side bars fill what they leave. A hidden bar
  // is laid out where it would go and takes no room.
  for (Control* control : dockable) {
    auto& c = control->impl();
    if (!c.Docked() || (c.align != kAlignTop && c.align != kAlignBottom)) continue;
    const double extent = c.height;
    c.left = 0;
    c.width = Pinned(width);
    if (c.align == kAlignTop) {
      c.top = Pinned(top);
      if (c.visible) top += extent;
    } else {
      c.top = Pinned(height - bottom - extent);
      if (c.visible) bottom += extent;
    }
  }
  const float between = Pinned(std::max(0.0, height - top - bottom));
  for (Control* control : dockable) {
    auto& c = control->impl();
    if (!c.Docked() || (c.align != kAlignLeft && c.align != kAlignRight)) continue;
    const double extent = c.width;
    c.top = Pinned(top);
    c.height = between;
    if (c.align == kAlignLeft) {
      c.left = Pinned(left);
      if (c.visible) left += extent;
    } else {
      c.left = Pinned(width - right - extent);
      if (c.visible) right += extent;
    }
  }
  docked = {Pinned(top), Pinned(bottom), Pinned(left), Pinned(right)};
}

float Form::Impl::ClientScaleWidth() const {
  const auto whole = static_cast<float>(static_cast<double>(InnerWidth()) / UnitX());
  if (!mdi) return whole;
  return std::max(0.0f, Pinned(static_cast<double>(whole) - docked.left - docked.right));
}

float Form::Impl::ClientScaleHeight() const {
  const auto whole = static_cast<float>(static_cast<double>(InnerHeight()) / UnitY());
  if (!mdi) return whole;
  return std::max(0.0f, Pinned(static_cast<double>(whole) - docked.top - docked.bottom));
}

}  // namespace morphel::sim
