#include "terminal_text.h"

#include <cstdio>

#include "morphel/frm/utf8.h"

namespace morphel::tool {

namespace {

std::string Hex(const char* format, unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The bidirectional formatting characters: the terminal would lay out what follows them in
// another direction, so that a name could print reversed or hide part of a line.
bool IsBidiControl(char32_t code) {
  return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
         (code >= 0x2066 && code <= 0x2069);
}

}  // namespace

std::string Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const frm::Utf8Char c = frm::FirstUtf8Char(text);
    if (c.length == 0) {
      out += Hex("\\x%02X", static_cast<unsigned char>(text.front()));
      text.remove_prefix(1);
      continue;
    }
    if (c.code == '\t') {
      out += "\\t";
    } else if (c.code == '\n') {
      out += "\\n";
    } else if (c.code == '\r') {
      out += "\\r";
    } else if (c.code < 0x20 || c.code == 0x7F) {
      out += Hex("\\x%02X", static_cast<unsigned>(c.code));
    } else if ((c.code >= 0x80 && c.code < 0xA0) || IsBidiControl(c.code)) {
      out += Hex("\\u%04X", static_cast<unsigned>(c.code));
    } else {
      out.append(text.substr(0, c.length));
    }
    text.remove_prefix(c.length);
  }
  return out;
}

}  // namespace morphel::tool
