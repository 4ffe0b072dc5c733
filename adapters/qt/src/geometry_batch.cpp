#include "geometry_batch.h"

#include <algorithm>
#include <utility>

#include "widget_port.h"

namespace morphel::qt {

void GeometryBatch::QuietAlone(QWidget& widget) {
  widget.setAttribute(Qt::WA_UpdatesDisabled, true);
  above_.push_back({&widget, widget.children().size()});
}

void GeometryBatch::Quiet(WidgetPort& control) {
  QWidget* widget = control.widget();
  if (!form_ || widget == nullptr) return;
  // The widgets between the control and the form first (mostly just the form): a child's move
  // damages its parent too.
  for (QWidget* up = widget->parentWidget(); up != nullptr && !up->isWindow() && up != form_;
       up = up->parentWidget()) {
    if (up->updatesEnabled()) QuietAlone(*up);
  }
  if (form_->updatesEnabled()) QuietAlone(*form_);
  // Off already: inside a control turned off before, or by the application, which keeps it.
  if (!widget->updatesEnabled()) return;
  Suspend(*widget);
  quiet_.emplace_back(widget);
}

void GeometryBatch::Forget(WidgetPort& control) {
  std::erase(held_, &control);
  for (std::vector<WidgetPort*>* list : applying_) {
    std::replace(list->begin(), list->end(), &control, static_cast<WidgetPort*>(nullptr));
  }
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
  // A control that goes meanwhile (a handler may end it) is struck off the list being applied.
  std::vector<WidgetPort*> held;
  held.swap(held_);
  applying_.push_back(&held);
  // The widgets ahead start reading their memory meanwhile (as in a pass): past the cache each
  // would otherwise wait for it.
  constexpr std::size_t kFar = 12;
  constexpr std::size_t kNear = 5;
  const auto prefetch = [&held](std::size_t i, engine::PrefetchStep step) {
    if (i < held.size() && held[i] != nullptr) held[i]->Prefetch(step);
  };
  for (std::size_t i = 0; i < kFar; ++i) prefetch(i, engine::PrefetchStep::Far);
  for (std::size_t i = 0; i < kNear; ++i) prefetch(i, engine::PrefetchStep::Near);
  for (std::size_t i = 0; i < held.size(); ++i) {
    prefetch(i + kFar, engine::PrefetchStep::Far);
    prefetch(i + kNear, engine::PrefetchStep::Near);
    if (WidgetPort* control = std::exchange(held[i], nullptr)) control->ApplyHeldRect();
  }
  applying_.pop_back();
  // The list's room is kept for the next pass, unless a handler has started a new list.
  held.clear();
  if (held_.empty()) held_.swap(held);

  ++round_;
  if (quiet_.empty() && above_.empty()) return;
  for (const QPointer<QWidget>& widget : std::exchange(quiet_, {})) {
    if (widget) Resume(*widget);
  }
  // Children before parents, as they were turned off the other way round.
  for (auto it = above_.rbegin(); it != above_.rend(); ++it) {
    QWidget* widget = it->widget.data();
    if (widget == nullptr || widget->testAttribute(Qt::WA_ForceUpdatesDisabled)) continue;
    if (widget->children().size() != it->children) {
      Resume(*widget);
    } else {
      widget->setAttribute(Qt::WA_UpdatesDisabled, false);
    }
  }
  above_.clear();
  if (form_) form_->update();
}

}  // namespace morphel::qt
