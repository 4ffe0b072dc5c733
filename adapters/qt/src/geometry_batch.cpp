#include "geometry_batch.h"

#include <utility>

#include "control_object.h"

namespace morphel::qt {

void GeometryBatch::Apply() {
  if (held_.empty()) return;
  // Taken out first: a widget's move or resize handler may write geometry again.
  const auto held = std::exchange(held_, {});
  QWidget* form = form_.data();
  const bool suspend = form != nullptr && form->updatesEnabled();
  if (suspend) form->setUpdatesEnabled(false);
  for (const auto& control : held) control->ApplyHeldRect();
  if (suspend) form->setUpdatesEnabled(true);
}

}  // namespace morphel::qt
