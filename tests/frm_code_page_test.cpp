// One code page for every text of a form file: from the fonts' charsets, the designer's own
// comments and the bytes themselves. The texts below are written as the bytes each code page
// gives them (as iconv encodes them).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "morphel/frm/code_page_choice.h"
#include "morphel/frm/model_builder.h"
#include "morphel/frm/reader.h"

namespace morphel::frm {
namespace {

// 查詢(&O), 單線固定, 確定 and 否 in Big5.
constexpr std::string_view kBig5Query = "\xac\x64\xb8\xdf(&O)";
constexpr std::string_view kBig5FixedSingle = "\xb3\xe6\xbd\x75\xa9\x54\xa9\x77";
constexpr std::string_view kBig5Ok = "\xbd\x54\xa9\x77";
// 查询(&O), 单线固定 and 丂 (a character Big5 lacks) in GBK.
constexpr std::string_view kGbkQuery = "\xb2\xe9\xd1\xaf(&O)";
constexpr std::string_view kGbkFixedSingle = "\xb5\xa5\xcf\xdf\xb9\xcc\xb6\xa8";
constexpr std::string_view kGbkOnly = "\x81\x40";
// ファイル(&F), 実線, 検索 and 偽 in Shift-JIS.
constexpr std::string_view kSjisFile = "\x83\x74\x83\x40\x83\x43\x83\x8b(&F)";
constexpr std::string_view kSjisSolid = "\x8e\xc0\x90\xfc";
constexpr std::string_view kSjisSearch = "\x8c\x9f\x8d\xf5";
constexpr std::string_view kSjisFalse = "\x8b\x55";
// 단일 고정 and 조회(&O) in Korean; Поиск, Ложь in Cyrillic; Αναζήτηση in Greek.
constexpr std::string_view kKoreanFixedSingle = "\xb4\xdc\xc0\xcf \xb0\xed\xc1\xa4";
constexpr std::string_view kKoreanQuery = "\xc1\xb6\xc8\xb8(&O)";
constexpr std::string_view kCyrillicSearch = "\xcf\xee\xe8\xf1\xea";
constexpr std::string_view kCyrillicFalse = "\xcb\xee\xe6\xfc";
constexpr std::string_view kGreekSearch = "\xc1\xed\xe1\xe6\xde\xf4\xe7\xf3\xe7";
// Wyszukaj ąę and Fałsz in Central European; Größe in Western and in UTF-8.
constexpr std::string_view kPolishSearch = "Wyszukaj \xb9\xea";
constexpr std::string_view kPolishFalse = "Fa\xb3sz";
constexpr std::string_view kWestern =
    "Gr\xf6\xdf"
    "e";
constexpr std::string_view kUtf8 =
    "Gr\xc3\xb6\xc3\x9f"
    "e";

TEST(FrmCodePage, OneCodePageFromFontsCommentsAndBytes) {
  struct Case {
    const char* what;
    CodePageEvidence evidence;
    std::string expected;  // as Describe gives it
  };
  const Case cases[] = {
      {"nothing beyond ASCII", {{}, {}, {"Open"}}, "1252 (default)"},
      {"Western fonts only", {{0, 1, 0}, {}, {kWestern}}, "1252 (default)"},
      {"a Western text without fonts", {{}, {}, {kWestern}}, "1252 (default)"},
      {"one Big5 font", {{136}, {}, {kBig5Query, kBig5Ok}}, "950 (font charset 136)"},
      {"a Big5 form font and Western control fonts",
       {{136, 0, 0, 0}, {}, {kBig5Query}},
       "950 (font charset 136)"},
      {"GBK", {{0, 134}, {}, {kGbkQuery}}, "936 (font charset 134)"},
      {"Shift-JIS", {{128}, {kSjisFalse}, {kSjisFile}}, "932 (font charset 128)"},
      {"Korean", {{129, 0}, {}, {kKoreanQuery}}, "949 (font charset 129)"},
      {"Cyrillic", {{204}, {}, {kCyrillicSearch}}, "1251 (font charset 204)"},
      {"Greek", {{0, 161}, {}, {kGreekSearch}}, "1253 (font charset 161)"},
      {"Central European with its comments",
       {{238, 0}, {kPolishFalse}, {kPolishSearch}},
       "1250 (font charset 238)"},
      {"the most fonts win", {{204, 238, 238}, {}, {kPolishSearch}}, "1250 (font charset 238)"},
      {"a charset no font of this file's bytes fits yields",
       {{136, 136, 134}, {}, {kGbkQuery, kGbkOnly}},
       "936 (font charset 134)"},
      {"Big5 comments under Western fonts",
       {{0, 0}, {kBig5FixedSingle}, {kBig5Query}},
       "950 (designer comments)"},
      {"GBK comments under Western fonts",
       {{0}, {kGbkFixedSingle}, {kGbkQuery}},
       "936 (designer comments)"},
      {"Shift-JIS comments without fonts",
       {{}, {kSjisSolid}, {kSjisFile}},
       "932 (designer comments)"},
      {"Korean comments under Western fonts",
       {{0}, {kKoreanFixedSingle}, {kKoreanQuery}},
       "949 (designer comments)"},
      {"two characters GB2312 and Korean share read as Korean",
       {{0}, {"\xb1\xa3\xb4\xe6"}, {}},  // 保存 in GBK
       "949 (designer comments)"},
      {"comments that the font's code page cannot hold",
       {{136}, {kSjisFalse}, {kSjisFile}},
       "932 (designer comments)"},
      {"Western comments",
       {{},
        {"Gr\xf6\xdf"
         "enver\xe4nderbar"},
        {}},
       "1252 (designer comments)"},
      {"bytes 1252 does not define", {{}, {}, {kSjisSearch, kSjisFile}}, "932 (the bytes)"},
      {"UTF-8 without a mark", {{}, {}, {kUtf8}}, "65001 (the bytes)"},
      {"a Cyrillic font over UTF-8", {{204}, {}, {kUtf8}}, "1251 (font charset 204)"},
      {"a Big5 font over UTF-8", {{136}, {}, {"\xe6\x9f\xa5"}}, "65001 (the bytes)"},
      {"Cyrillic comments under a Cyrillic font",
       {{0, 204}, {kCyrillicFalse}, {kCyrillicSearch}},
       "1251 (font charset 204)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Describe(ChooseCodePage(c.evidence)), c.expected) << c.what;
  }
}

TEST(FrmCodePage, LeadAndTrailBytesOfEachCodePage) {
  struct Case {
    int code_page;
    std::string_view bytes;
    bool fits;
  };
  const Case cases[] = {
      {932, kSjisFile, true},   {932, "\xb1\xb2", true},  // half-width katakana
      {932, "\x83", false},     {932, "\x80", false},           {932, "\x81\x7f", false},
      {932, "\xfd\x40", false}, {936, kGbkQuery, true},         {936, kGbkOnly, true},
      {936, "\x80", true},      {936, "\xff\x40", false},       {936, "\x81\x7f", false},
      {936, "\xb2", false},     {949, kKoreanQuery, true},      {949, "\x81\x41", true},
      {949, "\xc8\x41", false}, {949, "\x81\x5b", false},       {950, kBig5Query, true},
      {950, "\xa4\x80", false}, {950, "\xa4", false},           {65001, kUtf8, true},
      {65001, "\xc3", false},   {65001, "\xed\xa0\x80", false}, {65001, kWestern, false},
      {1252, "\x81\xff", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WellFormedIn(c.bytes, c.code_page), c.fits)
        << c.code_page << " " << testing::PrintToString(std::string(c.bytes));
  }
  for (int code_page : {874, 932, 936, 949, 950, 1250, 1252, 1258, 1361, 65001}) {
    EXPECT_TRUE(IsKnownCodePage(code_page)) << code_page;
  }
  for (int code_page : {0, 1, 437, 1249, 1259, 20127, -950}) {
    EXPECT_FALSE(IsKnownCodePage(code_page)) << code_page;
  }
}

TEST(FrmCodePage, HintsAndTheirWords) {
  EXPECT_EQ(HintedCodePage(136), 950);
  EXPECT_EQ(HintedCodePage(238), 1250);
  for (int charset : {0, 1, 2, 77, 255, -1}) EXPECT_EQ(HintedCodePage(charset), 0) << charset;
  EXPECT_EQ(Describe({932, CodePageReason::Given, 0}, "--code-page"), "932 (--code-page)");
  EXPECT_EQ(Describe({932, CodePageReason::Given, 0}), "932 (given)");
  EXPECT_EQ(Describe({65001, CodePageReason::ByteOrderMark, 0}), "65001 (byte-order mark)");
}

std::string Form(std::string_view body) {
  return "VERSION 5.00\r\nBegin VB.Form F\r\n" + std::string(body) + "End\r\n";
}

std::string FontOf(int charset) {
  return "   BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}\r\n"
         "      Name = \"Arial\"\r\n      Charset = " +
         std::to_string(charset) + "\r\n   EndProperty\r\n";
}

// A Big5 form as the designer writes it: the form's font names the charset, the controls have
// no font or a Western one, and every text is in Big5 all the same.
TEST(FrmCodePage, EveryTextOfTheFileIsReadInItsOneCodePage) {
  const std::string text =
      Form("   Caption = \"" + std::string(kBig5Ok) + "\"\r\n" + FontOf(136) +
           "   Begin VB.CommandButton cmdQuery\r\n      Caption = \"" + std::string(kBig5Query) +
           "\"\r\n   End\r\n"
           "   Begin VB.Label lblWestern\r\n      Caption = \"" +
           std::string(kBig5Ok) + "\"\r\n" + "      BorderStyle = 1 '" +
           std::string(kBig5FixedSingle) + "\r\n" + FontOf(0) + "   End\r\n");
  auto document = ParseDocument(text, "F.frm");
  ASSERT_TRUE(document) << document.error().Message();
  EXPECT_EQ(Describe(document->code_page), "950 (font charset 136)");
  const Block& form = document->form;
  EXPECT_EQ(form.Find("Caption")->value.text, "確定");
  ASSERT_EQ(form.children.size(), 2u);
  EXPECT_EQ(form.children[0].Find("Caption")->value.text, "查詢(&O)");
  EXPECT_EQ(form.children[1].Find("Caption")->value.text, "確定");
  EXPECT_EQ(form.children[1].Find("BorderStyle")->value.comment, "單線固定");
  for (const Block& child : form.children) EXPECT_EQ(child.code_page, 950);
  // The form model builders work from says so too.
  auto model = BuildModel(*document, "F.frm");
  ASSERT_TRUE(model);
  EXPECT_EQ(Describe(model->code_page), "950 (font charset 136)");
  EXPECT_EQ(model->caption, "確定");

  // Asked for, another code page wins over everything the file says; a byte-order mark wins
  // over the fonts.
  auto given = ParseDocument(text, "F.frm", {.code_page = 936});
  ASSERT_TRUE(given);
  EXPECT_EQ(Describe(given->code_page, "--code-page"), "936 (--code-page)");
  EXPECT_EQ(given->form.children[0].code_page, 936);
  EXPECT_NE(given->form.children[0].Find("Caption")->value.text, "查詢(&O)");
  auto marked =
      ParseDocument("\xEF\xBB\xBF" + Form("   Caption = \"確定\"\r\n" + FontOf(204)), "F.frm");
  ASSERT_TRUE(marked);
  EXPECT_EQ(Describe(marked->code_page), "65001 (byte-order mark)");
  EXPECT_EQ(marked->form.Find("Caption")->value.text, "確定");
}

// A Wingdings caption is bytes, each a picture: it neither decides the file's code page nor is
// read in it.
TEST(FrmCodePage, ASymbolFontsBytesStayBytes) {
  const std::string text =
      Form("   Caption = \"" + std::string(kBig5Ok) + "\"\r\n" + FontOf(136) +
           "   Begin VB.Label lblCheck\r\n      Caption = \"\xfc\"\r\n      BorderStyle = 1 '" +
           std::string(kBig5FixedSingle) + "\r\n" + FontOf(2) + "   End\r\n");
  auto document = ParseDocument(text, "F.frm");
  ASSERT_TRUE(document);
  EXPECT_EQ(Describe(document->code_page), "950 (font charset 136)");
  EXPECT_EQ(document->form.Find("Caption")->value.text, "確定");
  const Block& check = document->form.children.at(0);
  EXPECT_EQ(check.code_page, 1252);
  EXPECT_EQ(check.Find("Caption")->value.text, "\xC3\xBC");  // ü: Wingdings' check mark
  EXPECT_EQ(check.Find("BorderStyle")->value.comment, "單線固定");
}

// Japanese comments prove a Japanese system, even under fonts that name no charset.
TEST(FrmCodePage, TheDesignersCommentsTellTheSystemItRanOn) {
  const std::string text =
      Form("   Caption = \"" + std::string(kSjisFile) + "\"\r\n   BorderStyle = 1 '" +
           std::string(kSjisSolid) + "\r\n" + FontOf(0));
  auto document = ParseDocument(text, "F.frm");
  ASSERT_TRUE(document);
  EXPECT_EQ(Describe(document->code_page), "932 (designer comments)");
  EXPECT_EQ(document->form.Find("Caption")->value.text, "ファイル(&F)");
  EXPECT_EQ(document->form.Find("BorderStyle")->value.comment, "実線");
}

}  // namespace
}  // namespace morphel::frm
