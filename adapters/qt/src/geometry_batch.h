#pragma once
// Geometry that a form's controls are given while the form's Resize is dispatched is held, read
// back as written, and applied when the handlers return: each widget once, with the window's
// updates suspended, so that Qt works out one damaged region instead of one per write and the
// engine's repeated Moves of a control cost nothing on the screen.
//
// Updates are suspended by marking the form's widgets as QWidget::setUpdatesEnabled(false) does,
// but lifted without its update() of every widget: one update() of the form repaints them all,
// where setUpdatesEnabled(true) would queue a damaged region per widget and cost the pass as
// much again as the geometry itself.

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

namespace morphel::qt {

class ControlObject;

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
  // Remembers a control that holds a rectangle (once per batch: the control keeps the value).
  // The first one suspends the window's updates, so that what the pass changes besides geometry
  // (fonts, visibility) is not repainted widget by widget either.
  void Hold(std::shared_ptr<ControlObject> control);
  // Gives every held rectangle to its widget now, and lets the window repaint once.
  void Apply();

 private:
  static void Suspend(QWidget& widget);
  static void Resume(QWidget& widget);

  QPointer<QWidget> form_;
  int depth_ = 0;
  bool suspended_ = false;
  std::vector<std::shared_ptr<ControlObject>> held_;
};

}  // namespace morphel::qt
