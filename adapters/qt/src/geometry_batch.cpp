#include "geometry_batch.h"

#include <utility>

#include "control_object.h"

namespace morphel::qt {

void GeometryBatch::Hold(std::shared_ptr<ControlObject> control) {
  if (!suspended_ && form_ && form_->updatesEnabled()) {
    form_->setUpdatesEnabled(false);
    suspended_ = true;
  }
  held_.push_back(std::move(control));
}

void GeometryBatch::Apply() {
  // Taken out first: a widget's move or resize handler may write geometry again.
  const auto held = std::exchange(held_, {});
  for (const auto& control : held) control->ApplyHeldRect();
  if (std::exchange(suspended_, false) && form_) form_->setUpdatesEnabled(true);
}

}  // namespace morphel::qt
