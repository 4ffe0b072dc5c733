#pragma once
// Where a layout registry found an object, kept on the object by a host that offers the room.

#include <cstdint>

namespace morphel::host {

// Written and read by the engine only. `registry` names the registry (0: nothing kept); the
// engine checks it and the entry at `position` before it trusts them.
struct RegistrySlot {
  std::uint64_t registry = 0;
  std::int32_t position = 0;
};

}  // namespace morphel::host
