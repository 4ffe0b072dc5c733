#pragma once
// The form drawn twice side by side, at design size and after the resize.

#include <string>

#include "layout.h"

namespace morphel::tool {

std::string LayoutSvg(const FormLayout& design, const FormLayout& after);

}  // namespace morphel::tool
