#pragma once
// Text from a form file on its way to a terminal: the file may not drive the terminal.

#include <string>
#include <string_view>

namespace morphel::tool {

// The text with every control character shown escaped: C0 and DEL as \t, \n, \r or \xHH, C1 as
// \u0080 to \u009F, the bidirectional controls (U+061C, U+200E, U+200F, U+202A to U+202E,
// U+2066 to U+2069) as \uHHHH, and bytes that are not UTF-8 as \xHH. Everything else is kept.
std::string Printable(std::string_view text);

}  // namespace morphel::tool
