#pragma once
// What a form's control objects keep of their widgets (the Tag, the place the engine keeps for
// them) holds while no widget of the form has been renamed or given a dynamic property since: the
// watch counts those changes, and a control reads its widget afresh when the count has moved.
// A pass then reads neither the object name nor a dynamic property of any widget.

#include <QObject>
#include <QWidget>
#include <cstdint>

namespace morphel::qt {

class ControlWatch final : public QObject {
 public:
  // Starts counting the renames and dynamic property changes of `widget`.
  void Watch(QWidget& widget);
  // Changes counted so far; never 0, so a count of 0 kept by a control means "never read".
  std::uint64_t changes() const { return changes_; }

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::uint64_t changes_ = 1;
};

}  // namespace morphel::qt
