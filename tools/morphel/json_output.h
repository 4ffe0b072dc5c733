#pragma once
// The layout as one JSON object: {"form": {...}, "controls": [...]}.

#include <string>

#include "layout.h"

namespace morphel::tool {

std::string LayoutJson(const FormLayout& layout);

// A JSON string literal, quotes included; control characters escaped.
std::string JsonString(std::string_view text);

}  // namespace morphel::tool
