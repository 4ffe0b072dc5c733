#pragma once
// The ratios of the current screen to the design-time screen, shared by every instance of the
// component on one host thread: the instance that read its properties last computed them, and
// every Load handler on the thread sizes its form by them.

#include "morphel/export.h"

namespace morphel::control {

struct Environment;

struct MORPHEL_EXPORT ScreenRatios {
  float ScreenWidthRatio = 0;
  float ScreenHeightRatio = 0;

  // The calling thread's ratios: 0 until an instance first reads its properties.
  static ScreenRatios& ForThisThread();
};

// The ratios an instance with `env` shares: env.screen_ratios, or this thread's.
MORPHEL_EXPORT ScreenRatios& RatiosOf(const Environment& env);

}  // namespace morphel::control
