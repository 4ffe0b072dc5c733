#pragma once
// The host's Screen: its size in twips and the twips in one pixel.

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

}  // namespace morphel::host
