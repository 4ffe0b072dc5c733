#pragma once
// Project and code lines are read with the blanks around them taken off, as the designer reads
// them.

#include <cctype>
#include <string_view>

namespace morphel::tool {

// `text` without the white space at either end.
inline std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
    text.remove_prefix(1);
  }
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
    text.remove_suffix(1);
  }
  return text;
}

}  // namespace morphel::tool
