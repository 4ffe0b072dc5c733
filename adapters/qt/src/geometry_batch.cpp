#include "geometry_batch.h"

#include <utility>

#include "control_object.h"

namespace morphel::qt {

void GeometryBatch::Hold(std::shared_ptr<ControlObject> control) {
  if (!suspended_ && form_ && form_->updatesEnabled()) {
    Suspend(*form_);
    suspended_ = true;
  }
  held_.push_back(std::move(control));
}

// As setUpdatesEnabled(false): a widget whose updates are off already keeps them off, with its
// children, and other top-level windows among the children are left alone.
void GeometryBatch::Suspend(QWidget& widget) {
  widget.setAttribute(Qt::WA_UpdatesDisabled, true);
  for (QObject* child : widget.children()) {
    if (!child->isWidgetType()) continue;
    auto& w = static_cast<QWidget&>(*child);
    if (!w.isWindow() && w.updatesEnabled()) Suspend(w);
  }
}

// As setUpdatesEnabled(true), less the update() of each widget: a widget made during the pass
// took its parent's state and is turned on too; one the application turned off stays off, with
// its children.
void GeometryBatch::Resume(QWidget& widget) {
  if (widget.testAttribute(Qt::WA_ForceUpdatesDisabled)) return;
  widget.setAttribute(Qt::WA_UpdatesDisabled, false);
  for (QObject* child : widget.children()) {
    if (!child->isWidgetType()) continue;
    auto& w = static_cast<QWidget&>(*child);
    if (!w.isWindow() && !w.updatesEnabled()) Resume(w);
  }
}

void GeometryBatch::Apply() {
  // Taken out first: a widget's move or resize handler may write geometry again.
  std::vector<std::shared_ptr<ControlObject>> held;
  held.swap(held_);
  for (const auto& control : held) control->ApplyHeldRect();
  // The list's room is kept for the next pass, unless a handler has started a new list.
  held.clear();
  if (held_.empty()) held_.swap(held);
  if (std::exchange(suspended_, false) && form_) {
    Resume(*form_);
    form_->update();
  }
}

}  // namespace morphel::qt
