#pragma once
// Walking UTF-8 text one character at a time, for the outputs that must choose what to show.

#include <cstddef>
#include <string_view>

namespace morphel::tool {

struct Utf8Char {
  char32_t code = 0;
  std::size_t length = 0;  // bytes; 0: the first byte starts no well-formed character
};

// The character at the start of `text` (which is not empty).
Utf8Char FirstChar(std::string_view text);

}  // namespace morphel::tool
