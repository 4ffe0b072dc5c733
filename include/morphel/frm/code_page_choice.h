#pragma once
// Which code page a form file's texts are in. The designer writes every text of a file in the
// code page of the system it ran on; the fonts' charsets, its own localized comments and the
// bytes themselves tell which that was.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "morphel/export.h"

namespace morphel::frm {

class CodePageConverter;

// Why the file's texts were read in their code page.
enum class CodePageReason : std::uint8_t {
  Default,           // nothing pointed elsewhere: the Western code page
  FontCharset,       // the fonts' Charset named it
  DesignerComments,  // the designer's comments after enumerated values are in it
  Bytes,             // the only code page (or the likeliest) in which the texts are well formed
  ByteOrderMark,     // saved again by an editor as UTF-8
  Given,             // asked for by the caller
};

struct CodePageChoice {
  int code_page = 1252;
  CodePageReason reason = CodePageReason::Default;
  int charset = 0;  // FontCharset: the charset that named it
};

// What a file says about its code page, as undecoded bytes. Texts that are plain ASCII say
// nothing and may be left out.
struct CodePageEvidence {
  std::vector<int> charsets;               // every font's Charset, in file order
  std::vector<std::string_view> comments;  // comments after enumerated values ('單線固定)
  std::vector<std::string_view> texts;     // every other text: captions, names, values
};

// The one code page for the whole file: a font's non-Western charset where the texts are well
// formed in it (the most fonts win), else the code page the designer's comments read best in,
// else 1252 unless the texts are not well formed in it. A file is judged by its first quarter
// megabyte of text beyond ASCII.
MORPHEL_EXPORT CodePageChoice ChooseCodePage(const CodePageEvidence& evidence);
MORPHEL_EXPORT CodePageChoice ChooseCodePage(const CodePageEvidence& evidence,
                                             CodePageConverter& converter);

// The Windows code page a font's Charset hints at; 0 for none (0 Western, 1 default, 2 symbol,
// 255 OEM and unknown values).
MORPHEL_EXPORT int HintedCodePage(int charset);

// Whether each double-byte character of `bytes` has a lead and a trail byte in the code page's
// ranges (932, 936, 949, 950), or `bytes` is well-formed UTF-8 (65001). Other code pages: true.
MORPHEL_EXPORT bool WellFormedIn(std::string_view bytes, int code_page);

// The code pages a file may be read in: 874, 932, 936, 949, 950, 1250 to 1258, 1361, 65001.
MORPHEL_EXPORT bool IsKnownCodePage(int code_page);

// Why, in words: "font charset 136", "designer comments", "default"; a code page given by the
// caller is explained with `given`.
MORPHEL_EXPORT std::string ReasonText(const CodePageChoice& choice,
                                      std::string_view given = "given");
// The code page and why: "950 (font charset 136)", "932 (--code-page)".
MORPHEL_EXPORT std::string Describe(const CodePageChoice& choice, std::string_view given = "given");

}  // namespace morphel::frm
