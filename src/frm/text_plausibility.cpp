#include "text_plausibility.h"

#include <cstdint>

#include "morphel/frm/utf8.h"

namespace morphel::frm {

namespace {

enum class Kind : std::uint8_t {
  Other,   // digits, blanks, punctuation: neither letter nor odd
  Symbol,  // odd in a text
  Ascii,   // an ASCII letter
  Latin,   // a letter or mark of a Latin script beyond ASCII
  Greek,
  Cyrillic,
  Hebrew,
  Arabic,
  Thai,
  Cjk,       // Chinese, Japanese and Korean characters, their punctuation and full-width forms
  HalfKana,  // half-width katakana
};

Kind KindOf(char32_t c) {
  if (c < 0x80) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ? Kind::Ascii : Kind::Other;
  }
  if (c < 0xA0) return Kind::Symbol;  // C1 controls
  if (c == 0xA0 || c == 0xB7) return Kind::Other;
  if (c == 0xAA || c == 0xBA) return Kind::Latin;
  if (c < 0xC0) return Kind::Symbol;  // ¡ ¬ ³ ¸ ½ and the rest of Latin-1's signs
  if (c == 0xD7 || c == 0xF7 || c == 0x192) return Kind::Symbol;  // × ÷ ƒ
  if (c < 0x250) return Kind::Latin;
  if (c < 0x300) return Kind::Symbol;  // phonetics and spacing modifiers (˝ ˇ ˘)
  if (c < 0x370) return Kind::Latin;   // combining marks (Vietnamese)
  if (c < 0x400) return c == 0x386 || (c >= 0x388 && c <= 0x3CE) ? Kind::Greek : Kind::Symbol;
  if (c < 0x530) return Kind::Cyrillic;
  if (c >= 0x591 && c <= 0x5F4) return Kind::Hebrew;
  if (c >= 0x600 && c <= 0x6FF) return Kind::Arabic;
  if (c >= 0xE01 && c <= 0xE5B) return Kind::Thai;
  if (c >= 0x1E00 && c <= 0x1EFF) return Kind::Latin;
  if (c == 0x2020 || c == 0x2021 || c == 0x2030 || c == 0x2039 || c == 0x203A) {
    return Kind::Symbol;  // † ‡ ‰ ‹ ›: what double-byte text shows as in 1252
  }
  if (c >= 0x2000 && c <= 0x206F) return Kind::Other;  // – — ‘ ’ “ ” … •
  if (c >= 0x20A0 && c <= 0x20CF) return Kind::Other;  // € and the other currencies
  if (c >= 0x2100 && c <= 0x214F) return Kind::Other;  // ™ № ℃
  if (c >= 0x3000 && c <= 0x9FFF) return Kind::Cjk;
  if (c >= 0xAC00 && c <= 0xD7A3) return Kind::Cjk;  // Hangul syllables
  if (c >= 0xF900 && c <= 0xFAFF) return Kind::Cjk;
  if (c >= 0xFE30 && c <= 0xFE4F) return Kind::Cjk;
  if (c >= 0xFF66 && c <= 0xFF9F) return Kind::HalfKana;
  if (c >= 0xFF01 && c <= 0xFFEF) return Kind::Cjk;  // full-width and half-width forms
  return Kind::Symbol;                               // box drawing, arrows, private use, U+FFFD ...
}

bool IsLetter(Kind kind) {
  return kind >= Kind::Ascii;
}

bool OddNeighbours(Kind a, Kind b) {
  if (!IsLetter(a) || !IsLetter(b) || a == b) return false;
  if ((a == Kind::Ascii && b == Kind::Latin) || (a == Kind::Latin && b == Kind::Ascii)) {
    return false;
  }
  return !((a == Kind::Ascii && b == Kind::Cjk) || (a == Kind::Cjk && b == Kind::Ascii));
}

// A half-width voicing mark follows only the kana it can voice (ｶﾞ, ﾊﾟ).
bool OddVoicing(char32_t previous, char32_t c) {
  const bool k_to_t = previous >= 0xFF76 && previous <= 0xFF84;  // ｶ..ﾄ
  const bool h = previous >= 0xFF8A && previous <= 0xFF8E;       // ﾊ..ﾎ
  if (c == 0xFF9E) return !(k_to_t || h || previous == 0xFF73);  // ﾞ after ｳ too
  if (c == 0xFF9F) return !h;
  return false;
}

}  // namespace

std::size_t Implausible(std::string_view text) {
  std::size_t odd = 0;
  Kind before = Kind::Other, previous = Kind::Other;
  char32_t previous_code = 0;
  std::size_t latin_run = 0;  // letters beyond ASCII in a row
  while (!text.empty()) {
    const Utf8Char c = FirstUtf8Char(text);
    const Kind kind = c.length == 0 ? Kind::Symbol : KindOf(c.code);
    text.remove_prefix(c.length == 0 ? 1 : c.length);
    if (kind == Kind::Symbol) ++odd;
    if (OddNeighbours(previous, kind) || OddVoicing(previous_code, c.code)) ++odd;
    // A Chinese character inside a Latin word is a Western letter read as a lead byte.
    if (previous == Kind::Cjk && before == Kind::Ascii && kind == Kind::Ascii) ++odd;
    // Western words hold a few accented letters in a row; Cyrillic read as 1252 holds many.
    latin_run = kind == Kind::Latin ? latin_run + 1 : 0;
    if (latin_run >= 4) ++odd;
    before = previous;
    previous = kind;
    previous_code = c.code;
  }
  return odd;
}

}  // namespace morphel::frm
