#pragma once
// Reading a host object's members in the engine's tests.

#include <string_view>

#include "morphel/host/object.h"

namespace morphel::engine::testing {

// The member as a number; -1e9 when it cannot be read.
inline double Number(host::Object& object, std::string_view member) {
  auto value = object.Get(member);
  return value ? value->ToDouble().value_or(-1e9) : -1e9;
}

}  // namespace morphel::engine::testing
