#pragma once
// Where a window's frame lands when it must be fully visible on one of the connected screens:
// one rule for every toolkit, which hands in its screens' available areas.

#include <span>

#include "morphel/engine/window_form.h"
#include "morphel/export.h"

namespace morphel::engine {

// `frame` unchanged when it lies inside one of `screens`; otherwise moved, and shrunk where it
// is larger, to lie inside the screen it overlaps most, or the nearest one when it overlaps
// none. Unchanged when there are no screens.
MORPHEL_EXPORT WindowRect FitOnScreens(WindowRect frame, std::span<const WindowRect> screens);

}  // namespace morphel::engine
