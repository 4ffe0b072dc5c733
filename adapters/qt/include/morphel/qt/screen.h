#pragma once
// The host's Screen over a QScreen. Sizes are pixels and TwipsPerPixel is 1: the Qt host's unit
// is the pixel, for forms and controls alike.

#include <memory>

#include "morphel/export.h"
#include "morphel/host/screen.h"

class QWidget;

namespace morphel::qt {

class MORPHEL_EXPORT Screen final : public host::PixelScreen {
 public:
  // The screen `window` is on; the primary screen when `window` is null or not yet placed.
  explicit Screen(QWidget* window = nullptr);
  ~Screen() override;

 private:
  std::optional<Size> Pixels() override;
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace morphel::qt
