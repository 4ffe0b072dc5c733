#pragma once
// Geometry that a form's controls are given while the form's Resize is dispatched is held, read
// back as written, and applied when the handlers return: each widget once, with the window's
// updates suspended, so that Qt works out one damaged region instead of one per write and the
// engine's repeated Moves of a control cost nothing on the screen.
//
// Updates are suspended as QWidget::setUpdatesEnabled(false) suspends them, control by control
// as the pass first reaches each (in the order the form lists them, not in Qt's stacking order,
// which raise() scatters over memory), and lifted without setUpdatesEnabled(true)'s update() of
// every widget: one update() of the form repaints them all, where a damaged region per widget
// would cost the pass as much again as the geometry itself.

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

namespace morphel::qt {

class WidgetPort;

class GeometryBatch {
 public:
  explicit GeometryBatch(QWidget* form) : form_(form) {}
  GeometryBatch(const GeometryBatch&) = delete;
  GeometryBatch& operator=(const GeometryBatch&) = delete;

  // Writes are held while a scope is open; scopes nest, and the outermost applies them.
  class Scope {
   public:
    explicit Scope(GeometryBatch& batch) : batch_(batch) { ++batch_.depth_; }
    ~Scope() {
      if (--batch_.depth_ == 0) batch_.Apply();
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    GeometryBatch& batch_;
  };

  bool holding() const { return depth_ > 0; }
  // Counts the batches applied; a control reached since the last one has its updates off.
  std::uint64_t round() const { return round_; }
  // Turns off the updates of `control`'s widget, with what it holds and the widgets between it
  // and the form, before the pass changes anything of it (geometry, fonts, visibility).
  void Quiet(WidgetPort& control);
  // Remembers a control that holds a rectangle (once per batch: the control keeps the value).
  // The controls own the batch, not the other way round: a control that goes while it holds a
  // rectangle is forgotten first.
  void Hold(WidgetPort& control) { held_.push_back(&control); }
  void Forget(WidgetPort& control);
  // Gives every held rectangle to its widget now, and lets the window repaint once.
  void Apply();

 private:
  // A widget above the controls whose updates the batch turned off by itself alone, and how
  // many children it had then: a widget added under it meanwhile took its state and is turned
  // on again with a walk of all of it.
  struct Quieted {
    QPointer<QWidget> widget;
    qsizetype children;
  };
  void QuietAlone(QWidget& widget);
  static void Suspend(QWidget& widget);
  static void Resume(QWidget& widget);

  QPointer<QWidget> form_;
  int depth_ = 0;
  std::uint64_t round_ = 1;
  std::vector<WidgetPort*> held_;
  // The lists being applied (nested when a handler applies the batch again).
  std::vector<std::vector<WidgetPort*>*> applying_;
  std::vector<QPointer<QWidget>> quiet_;
  std::vector<Quieted> above_;
};

}  // namespace morphel::qt
