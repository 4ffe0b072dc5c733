#pragma once
// How much a decoded text looks like something a person wrote: the measure that tells which of
// several code pages, in each of which a file's bytes are well formed, the file was written in.

#include <cstddef>
#include <string_view>

namespace morphel::frm {

// The characters of UTF-8 `text` that a person rarely writes: symbols outside the common
// punctuation, control characters, private-use characters and U+FFFD, and each pair of
// neighbouring letters from two scripts (Cyrillic beside Latin, Greek beside Chinese); an ASCII
// letter beside Chinese, Japanese or Korean counts not, as captions mix them ("Excelファイル").
std::size_t Implausible(std::string_view text);

}  // namespace morphel::frm
