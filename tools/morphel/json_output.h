#pragma once
// The layout as one JSON object: {"form": {...}, "controls": [...]}.

#include <string>

#include "layout.h"

namespace morphel::tool {

std::string LayoutJson(const FormLayout& layout);

// "code_page": 950, "code_page_reason": "font charset 136": what a file's texts were read in.
std::string CodePageJson(const frm::CodePageChoice& choice);

// A JSON string literal, quotes included; control characters escaped.
std::string JsonString(std::string_view text);

}  // namespace morphel::tool
