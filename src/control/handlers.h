#pragma once
// The application's handlers of the component's two events.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "morphel/control/morphel.h"

namespace morphel::control {

struct Morphel::Handlers {
  std::uint64_t next_id = 1;
  std::vector<std::pair<std::uint64_t, std::function<void(host::Boolean&)>>> before_resize;
  std::vector<std::pair<std::uint64_t, std::function<void()>>> resize_complete;
};

}  // namespace morphel::control
