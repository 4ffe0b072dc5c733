/*
 * Chooses the screen ratios to work on: the environment's own when supplied, otherwise one set
 * shared across the calling thread.
 */
#include "morphel/control/screen_ratios.h"

#include "morphel/control/environment.h"

namespace morphel::control {

ScreenRatios& ScreenRatios::ForThisThread() {
  thread_local ScreenRatios ratios;
  return ratios;
}

ScreenRatios& RatiosOf(const Environment& env) {
  return env.screen_ratios != nullptr ? *env.screen_ratios : ScreenRatios::ForThisThread();
}

}  // namespace morphel::control
