#pragma once
// What scaling did to a form that its design did not have: controls at width or height 0,
// controls out of their container, fonts too small to read.

#include <string>
#include <vector>

#include "layout.h"

namespace morphel::tool {

// Fonts below this many points cannot be read.
inline constexpr double kSmallestFont = 4;

struct Findings {
  std::vector<std::string> zero_size;    // "lblName"
  std::vector<std::string> outside;      // "cmdOK in fraButtons"
  std::vector<std::string> small_fonts;  // "lblNote 3.3"
  bool empty() const { return zero_size.empty() && outside.empty() && small_fonts.empty(); }
};

// Compares the same form at its design size and scaled (both read from one runtime, so their
// controls come in the same order). Only controls shown at run time count, and only what is
// new at the scaled size: a control the designer left hanging over its container's edge is not
// reported for it.
Findings FindingsAt(const FormLayout& design, const FormLayout& scaled);

}  // namespace morphel::tool
