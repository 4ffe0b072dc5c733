#pragma once
// The layout as a table for people: one line per control.

#include <string>

#include "layout.h"

namespace morphel::tool {

std::string LayoutTable(const FormLayout& layout);

}  // namespace morphel::tool
