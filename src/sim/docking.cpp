// Aligned controls: toolbars, status bars and picture boxes that the host keeps at an edge of
// the form's inner area whatever is written to them or however the form is sized.

#include <algorithm>

#include "control_impl.h"
#include "form_impl.h"

namespace morphel::sim {

namespace {

constexpr int kAlignTop = 1;
constexpr int kAlignBottom = 2;
constexpr int kAlignLeft = 3;
constexpr int kAlignRight = 4;

}  // namespace

bool SimControl::Impl::Docked() const {
  return kind->dockable && align != 0 && container.expired();
}

void SimControl::Impl::Redock() const {
  if (Docked()) DockOwnForm();
}

void SimControl::Impl::DockOwnForm() const {
  if (auto f = form.lock()) f->impl().Dock();
}

void SimForm::Impl::Dock() {
  // A minimized window lays nothing out: the bars keep their places for the restore.
  if (window_state == 1) return;
  const auto width = static_cast<float>(static_cast<double>(InnerWidth()) / UnitX());
  const auto height = static_cast<float>(static_cast<double>(InnerHeight()) / UnitY());
  DockedEdges taken;
  // Top and bottom bars span the whole width; the side bars fill what they leave. A hidden bar
  // is laid out where it would go and takes no room.
  for (const auto& control : controls) {
    auto& c = control->impl();
    if (!c.Docked() || (c.align != kAlignTop && c.align != kAlignBottom)) continue;
    c.left = 0;
    c.width = width;
    if (c.align == kAlignTop) {
      c.top = taken.top;
      if (c.visible) taken.top += c.height;
    } else {
      c.top = height - taken.bottom - c.height;
      if (c.visible) taken.bottom += c.height;
    }
  }
  const float between = std::max(0.0f, height - taken.top - taken.bottom);
  for (const auto& control : controls) {
    auto& c = control->impl();
    if (!c.Docked() || (c.align != kAlignLeft && c.align != kAlignRight)) continue;
    c.top = taken.top;
    c.height = between;
    if (c.align == kAlignLeft) {
      c.left = taken.left;
      if (c.visible) taken.left += c.width;
    } else {
      c.left = width - taken.right - c.width;
      if (c.visible) taken.right += c.width;
    }
  }
  docked = taken;
}

float SimForm::Impl::ClientScaleWidth() const {
  const auto whole = static_cast<float>(static_cast<double>(InnerWidth()) / UnitX());
  if (!mdi) return whole;
  return std::max(0.0f, whole - docked.left - docked.right);
}

float SimForm::Impl::ClientScaleHeight() const {
  const auto whole = static_cast<float>(static_cast<double>(InnerHeight()) / UnitY());
  if (!mdi) return whole;
  return std::max(0.0f, whole - docked.top - docked.bottom);
}

}  // namespace morphel::sim
