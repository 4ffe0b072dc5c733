#pragma once
// The application's handlers of the component's two events.

#include <functional>

#include "morphel/control/morphel.h"
#include "morphel/host/event_list.h"

namespace morphel::control {

struct Morphel::Handlers {
  host::EventList<std::function<void(host::Boolean&)>> before_resize;
  host::EventList<std::function<void()>> resize_complete;
};

}  // namespace morphel::control
