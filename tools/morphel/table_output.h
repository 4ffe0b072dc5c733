#pragma once
// The layout as a table for people: one line per control.

#include <string>

#include "layout.h"

namespace morphel::tool {

std::string LayoutTable(const FormLayout& layout);

// The table's first line: the form's sizes, units, percentages, window state and clamps.
std::string FormHeader(const FormLayout& layout);

}  // namespace morphel::tool
