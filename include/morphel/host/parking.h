#pragma once
// Where a container parks the controls it hides: a tabbed container moves the children of the
// tabs that are not in front this far to the left, and back when their tab comes to the front.

#include <cstdint>

namespace morphel::host {

// The distance a parked control is moved to the left, in its container's units.
inline constexpr std::int32_t kParkingShift = 75000;
// A position left of this marks a parked control.
inline constexpr std::int32_t kParkedBelow = -40000;

}  // namespace morphel::host
