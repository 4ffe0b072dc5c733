#pragma once
// How large a top-level window may be, and where its frame lands when it must be fully visible
// on one of the connected screens: one rule for every toolkit, which hands in its screens.

#include <span>

#include "morphel/engine/window_form.h"
#include "morphel/export.h"

namespace morphel::engine {

// `frame` unchanged when it lies inside one of `screens`; otherwise moved, and shrunk where it
// is larger, to lie inside the screen it overlaps most, or the nearest one when it overlaps
// none. Unchanged when there are no screens.
MORPHEL_EXPORT WindowRect FitOnScreens(WindowRect frame, std::span<const WindowRect> screens);

// The largest client of a top-level window on a desktop (all its screens together) of `desktop`:
// four desktops, far beyond what a screen shows (a window designed on a larger one), short of
// what painting it whole costs (gigabytes, for a size taken from damaged settings). At least 1.
MORPHEL_EXPORT WindowSize LargestClient(WindowSize desktop);

struct SizeLimits {
  WindowSize minimum, maximum;
};

// The client limits a toolkit gives a window for the component's outer limits (0: none) less
// its `frame`: the minimum within `cap` (one from damaged settings would force a window no
// screen shows, painted whole), the maximum no less than the minimum and `unbounded` when unset.
MORPHEL_EXPORT SizeLimits ClientLimits(WindowSize min_outer, WindowSize max_outer, WindowSize frame,
                                       WindowSize cap, int unbounded);

}  // namespace morphel::engine
