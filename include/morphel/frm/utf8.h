#pragma once
// Walking UTF-8 text one character at a time: the reader checks texts with it, and outputs that
// must choose what to show walk them with it.

#include <cstddef>
#include <string_view>

#include "morphel/export.h"

namespace morphel::frm {

struct Utf8Char {
  char32_t code = 0;
  std::size_t length = 0;  // bytes; 0: the first byte starts no well-formed character
};

// The character at the start of `text` (which is not empty). Overlong forms, surrogates, code
// points above U+10FFFF and cut-off sequences are not well-formed.
MORPHEL_EXPORT Utf8Char FirstUtf8Char(std::string_view text);

}  // namespace morphel::frm
