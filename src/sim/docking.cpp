// Aligned controls: toolbars, status bars and picture boxes that the host keeps at an edge of
// the form's inner area whatever is written to them or however the form is sized.

#include <algorithm>
#include <limits>

#include "control_impl.h"
#include "form_impl.h"

namespace morphel::sim {

namespace {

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
  // The bars go through the form model's rule and back; the list is kept between passes.
  dock_bars.clear();
  for (Control* control : dockable) {
    const auto& c = control->impl();
    const auto align = c.Docked() ? static_cast<frm::Align>(c.align) : frm::Align::None;
    dock_bars.push_back({align, c.visible, c.left, c.top, c.width, c.height});
  }
  const frm::DockedEdges edges = frm::DockBars(dock_bars, width, height);
  for (std::size_t i = 0; i < dockable.size(); ++i) {
    if (dock_bars[i].align == frm::Align::None) continue;
    auto& c = dockable[i]->impl();
    c.left = dock_bars[i].left;
    c.top = dock_bars[i].top;
    c.width = dock_bars[i].width;
    c.height = dock_bars[i].height;
  }
  docked = {edges.top, edges.bottom, edges.left, edges.right};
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
