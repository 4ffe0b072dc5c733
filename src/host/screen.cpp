/*
 * Reports the screen's size in pixels as floats; each call asks Pixels() afresh and fails with
 * kObjectNotSet without one.
 */
#include "morphel/host/screen.h"

namespace morphel::host {

Result<float> PixelScreen::Width() {
  const auto pixels = Pixels();
  if (!pixels) return Fail(kObjectNotSet);
  return static_cast<float>(pixels->width);
}

Result<float> PixelScreen::Height() {
  const auto pixels = Pixels();
  if (!pixels) return Fail(kObjectNotSet);
  return static_cast<float>(pixels->height);
}

}  // namespace morphel::host
