#pragma once
// Member names are compared as the host compares them: without regard to ASCII letter case.

#include <cstddef>
#include <string>
#include <string_view>

#include "morphel/export.h"

namespace morphel::host {

// True when two member names are the same to the host.
MORPHEL_EXPORT bool SameName(std::string_view a, std::string_view b);

// Hash and equality for containers keyed by member name.
struct MORPHEL_EXPORT NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const;
};
struct NameEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return SameName(a, b); }
};

// The name in ASCII lower case (Tag keywords are searched this way).
MORPHEL_EXPORT std::string AsciiLower(std::string_view text);

}  // namespace morphel::host
