#pragma once
// The sizes the host's font object takes: every toolkit's fonts refuse the others (380), as a
// size from damaged settings would ask the toolkit for glyphs gigabytes large.

#include <cmath>

namespace morphel::host {

// The largest size the host's font object takes, in points.
inline constexpr double kLargestPointSize = 2160.0;

// Whether the host's font takes `points`: more than 0 and at most kLargestPointSize.
inline bool FontTakes(double points) {
  return std::isfinite(points) && points > 0 && points <= kLargestPointSize;
}

}  // namespace morphel::host
