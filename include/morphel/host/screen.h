#pragma once
// The host's Screen: its size in twips and the twips in one pixel; a toolkit's, in pixels.

#include <optional>

#include "morphel/export.h"
#include "morphel/host/result.h"

namespace morphel::host {

class MORPHEL_EXPORT Screen {
 public:
  virtual ~Screen() = default;
  virtual Result<float> Width() = 0;   // twips
  virtual Result<float> Height() = 0;  // twips
  virtual Result<float> TwipsPerPixelX() = 0;
  virtual Result<float> TwipsPerPixelY() = 0;
};

// A toolkit's screen, measured in its pixels: the toolkits' unit for forms and controls alike,
// so one twip per pixel keeps screen and form in the same unit.
class MORPHEL_EXPORT PixelScreen : public Screen {
 public:
  struct Size {
    int width = 0, height = 0;
  };
  Result<float> Width() final;
  Result<float> Height() final;
  Result<float> TwipsPerPixelX() final { return 1.0f; }
  Result<float> TwipsPerPixelY() final { return 1.0f; }

 protected:
  // The size of the screen the window is on, in pixels; nothing without a screen (91).
  virtual std::optional<Size> Pixels() = 0;
};

}  // namespace morphel::host
