#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "morphel/frm/reader.h"

namespace morphel::frm {
namespace {

std::string Fixture(std::string_view name) {
  return std::string(MORPHEL_FIXTURES) + "/frm/" + std::string(name);
}

// Binary mode matters here: fixtures can hold legacy code page bytes, which the reader has to see
// unchanged. A file that does not open gives an empty string.
std::string Bytes(std::string_view name) {
  std::ifstream in(Fixture(name), std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Returns an empty Document after a failure, so a caller that indexes into its children has to
// check the size first or use at().
Document Parse(std::string_view name) {
  auto document = ParseDocument(Bytes(name), name);
  if (!document) ADD_FAILURE() << document.error().Message();
  return document ? std::move(*document) : Document{};
}

// The reference points into the block and is good only while its document lives. For a missing
// name it points to a static empty value, so the caller's checks can run on after the failure.
const Value& ValueOf(const Block& block, std::string_view name) {
  static const Value none;
  const Property* property = block.Find(name);
  if (property == nullptr) ADD_FAILURE() << "no property " << name << " in " << block.name;
  return property ? property->value : none;
}

TEST(FrmReader, HeaderAndObjectLines) {
  const Document document = Parse("values.frm");
  EXPECT_EQ(document.version, "5.00");
  ASSERT_EQ(document.objects.size(), 2u);
  EXPECT_EQ(document.objects[0].library, "{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0");
  EXPECT_EQ(document.objects[0].file, "MSCOMCTL.OCX");
  EXPECT_EQ(document.objects[0].line, 2);
  // A project's own control: no file after the semicolon.
  EXPECT_EQ(document.objects[1].library, "*\\AControls\\Gauge.vbp");
  EXPECT_EQ(document.objects[1].file, "");
  EXPECT_EQ(document.form.class_name, "VB.Form");
  EXPECT_EQ(document.form.name, "Values");
  EXPECT_EQ(document.form.line, 4);
}

TEST(FrmReader, EveryValueForm) {
  const Document document = Parse("values.frm");
  const Block& form = document.form;
  struct Case {
    std::string_view name;
    ValueForm form;
    double number;
    std::string_view text;
    std::string_view raw;
    std::string_view comment;
  };
  // &H8000000F& is read as a signed 32-bit number: 15 - 2147483648 = -2147483633. &HFFFF, without
  // the closing &, is 16 bits wide and gives -1. A decimal comma counts as a point, so 8,25 is
  // 8.25. In strings a doubled quote becomes one while && stays; raw keeps the value as written,
  // and comment holds what follows the apostrophe.
  const Case cases[] = {
      {"BackColor", ValueForm::Number, -2147483633.0, "", "&H8000000F&", ""},
      {"Caption", ValueForm::String, 0, "Say \"Hi\" && go", "\"Say \"\"Hi\"\" && go\"", ""},
      {"ClientHeight", ValueForm::Number, 3195, "", "3195", ""},
      {"ClientTop", ValueForm::Number, -345, "", "-345", ""},
      {"ControlBox", ValueForm::Number, 0, "", "0", "False"},
      {"FontSize", ValueForm::Number, 8.25, "", "8,25", ""},
      {"Icon", ValueForm::FileRef, 0, "Values.frx", "\"Values.frx\":0000", ""},
      {"ScaleWidth", ValueForm::Number, 6451.286, "", "6451.286", ""},
      {"ShortMask", ValueForm::Number, -1, "", "&HFFFF", ""},
      {"StartUpPosition", ValueForm::Number, 3, "", "3", "Windows Default"},
      {"Visible", ValueForm::Number, -1, "", "-1", "True"},
      {"WhatIsThis", ValueForm::Word, 0, "", "vbCenter", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Value& value = ValueOf(form, c.name);
    EXPECT_EQ(value.form, c.form);
    EXPECT_DOUBLE_EQ(value.number, c.number);
    EXPECT_EQ(value.text, c.text);
    EXPECT_EQ(value.raw, c.raw);
    EXPECT_EQ(value.comment, c.comment);
  }
  // Properties keep their file order.
  ASSERT_GE(form.properties.size(), 3u);
  EXPECT_EQ(form.properties[0].name, "BackColor");
  EXPECT_EQ(form.properties[0].line, 5);
  EXPECT_EQ(form.properties[2].name, "ClientHeight");
}

TEST(FrmReader, DottedIndexedNamesAndStoredText) {
  const Document document = Parse("values.frm");
  ASSERT_EQ(document.form.children.size(), 1u);
  const Block& toolbar = document.form.children[0];
  EXPECT_EQ(toolbar.class_name, "MSComctlLib.Toolbar");
  // The whole dotted and indexed path is one property name, not a nested structure, and the
  // apostrophes inside the quotes do not start a comment.
  EXPECT_EQ(ValueOf(toolbar, "Buttons.Button(0).Caption").text, "Open 'it'");
  const Value& enabled = ValueOf(toolbar, "Tab(0).Control(3).Enabled");
  EXPECT_EQ(enabled.number, 0);
  EXPECT_EQ(enabled.comment, "False");
  const Value& text = ValueOf(toolbar, "Text");
  EXPECT_EQ(text.form, ValueForm::FileRef);
  EXPECT_EQ(text.text, "Values.frx");
  // The digits after the colon are hexadecimal: 01A4 is 420. The leading $ stays in raw but is not
  // part of the file name.
  EXPECT_EQ(text.offset, 0x01A4u);
  EXPECT_EQ(text.raw, "$\"Values.frx\":01A4");
  EXPECT_EQ(ValueOf(toolbar, "Tag").form, ValueForm::String);
  EXPECT_EQ(ValueOf(toolbar, "Tag").text, "");
}

TEST(FrmReader, NamesAsThirdPartyControlsWriteThem) {
  // Brackets and indices inside a name: any run of non-blank characters before '=' is a name,
  // kept as the control's data.
  const Document document = Parse("third_party_names.frm");
  const Block& grid = document.form.children.at(0);
  const std::pair<std::string_view, double> numbers[] = {
      {"ExtraData[]", 0}, {"FontSize[0]", 9}, {"C[0]_1", 16777215}, {"Array[0]_3", 2}};
  for (const auto& [name, number] : numbers) EXPECT_EQ(ValueOf(grid, name).number, number) << name;
  const Block& graph = document.form.children.at(1);
  EXPECT_EQ(ValueOf(graph, "GraphData[0]").number, 1.5);
  EXPECT_EQ(ValueOf(graph, "LabelText[]").text, "Q1");
  // A blank inside what stands before '=' is still no name.
  auto blank = ParseDocument("VERSION 5.00\nBegin VB.Form F\n Left Side = 3\nEnd\n", "F.frm");
  ASSERT_FALSE(blank);
  EXPECT_EQ(blank.error().Message(), "F.frm:3: expected 'Name = value', found 'Left Side = 3'");
}

TEST(FrmReader, AFontsCharsetOfAnySizeFallsBackToTheWesternCodePage) {
  // No integer holds these: the text is read as Western, not converted out of range.
  for (std::string_view charset : {"1E+300", "-1E+300", "2147483648", "&HFFFFFFFF&", "204.5"}) {
    const std::string text =
        "VERSION 5.00\nBegin VB.Form F\n Caption = \"\xE9\"\n"
        " BeginProperty Font\n  Charset = " +
        std::string(charset) + "\n EndProperty\nEnd\n";
    auto document = ParseDocument(text, "F.frm");
    ASSERT_TRUE(document) << charset;
    // Byte E9 is é in code page 1252 and й in 1251; the expected strings are their UTF-8 forms.
    const std::string expected = charset == "204.5" ? "\xD0\xB9" : "\xC3\xA9";  // й or é
    EXPECT_EQ(ValueOf(document->form, "Caption").text, expected) << charset;
  }
}

TEST(FrmReader, WhatOneFileMayAskForIsBounded) {
  const std::string three =
      "VERSION 5.00\nBegin VB.Form F\n Begin VB.Label A\n End\n"
      " Begin VB.Menu B\n  Begin VB.Menu C\n  End\n End\nEnd\n";
  ASSERT_TRUE(ParseDocument(three, "F.frm", {.max_controls = 3}));
  auto many = ParseDocument(three, "F.frm", {.max_controls = 2});
  ASSERT_FALSE(many);
  EXPECT_EQ(many.error().Message(), "F.frm:6: more than 2 controls on one form");

  auto large = ParseDocument(three, "F.frm", {.max_bytes = 40});
  ASSERT_FALSE(large);
  EXPECT_EQ(large.error().Message(), "F.frm: the file is too large: more than 40 bytes");
  // A file on disk is measured before it is read; an endless stream is read only that far.
  auto file = ReadDocument(Fixture("values.frm"), {.max_bytes = 100});
  ASSERT_FALSE(file);
  EXPECT_EQ(file.error().code, ReadErrorCode::TooLarge);
  EXPECT_TRUE(ReadDocument(Fixture("values.frm")));
  // Lines are counted past 2^31.
  EXPECT_EQ((ReadError{ReadErrorCode::EndWithoutBegin, "F.frm", 3'000'000'000, ""}).Message(),
            "F.frm:3000000000: 'End' without 'Begin'");
  // /dev/zero has no size to measure in advance and never ends, so the limit has to hold during
  // the read; 1 << 20 is the 1048576 in the message.
  auto endless = ReadDocument("/dev/zero", {.max_bytes = 1 << 20});
  ASSERT_FALSE(endless);
  EXPECT_EQ(endless.error().Message(), "/dev/zero: the file is too large: more than 1048576 bytes");
}

// What a document holds, as one text to compare: every block, property and line number.
void Describe(const Block& block, std::string& out) {
  out += block.class_name + " " + block.name + " @" + std::to_string(block.line) + "\n";
  for (const Property& p : block.properties) {
    out += p.name + "=" + p.value.raw + "|" + p.value.text + " @" + std::to_string(p.line) + "\n";
  }
  for (const PropertyGroup& group : block.groups) out += "group " + group.name + "\n";
  for (const Block& child : block.children) Describe(child, out);
  out += "end\n";
}

// A file on disk is parsed as it is read, a chunk (1 MB) at a time: what it gives is what the
// whole text gives, with line ends of each kind falling on a chunk's edge, and a fault's line.
TEST(FrmReader, AFileReadAChunkAtATimeGivesWhatItsWholeTextGives) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("morphel_frm_chunks_" + std::to_string(::getpid()) + ".frm");
  constexpr std::size_t kChunk = std::size_t{1} << 20;
  for (const std::string end : {"\r\n", "\n", "\r"}) {
    for (const bool marked : {false, true}) {
      for (const bool broken : {false, true}) {
        SCOPED_TRACE(testing::Message() << "end " << end.size() << (end[0] == '\r' ? "r" : "n")
                                        << " marked " << marked << " broken " << broken);
        std::string text = marked ? "\xEF\xBB\xBF" : "";
        text += "VERSION 5.00" + end + "Begin VB.Form frmChunks" + end;
        // A comment that puts the next line end on the first chunk's last byte.
        const std::size_t edge = (marked ? 3 : 0) + kChunk - 1;
        text += "'" + std::string(edge - text.size() - 1, 'c') + end;
        for (int i = 0; i < 9000; ++i) {
          text += "   Begin VB.Label lbl" + std::to_string(i) + end;
          text += "      Caption = \"Field " + std::to_string(i) + "\"" + end;
          text += "      Left = " + std::to_string(i * 15) + end + "      Top = 120" + end;
          text +=
              "      Tag = \"" + std::string(static_cast<std::size_t>(i % 97), 't') + "\"" + end;
          text += "   End" + end;
        }
        if (!broken) text += "End" + end + "Attribute VB_Name = \"frmChunks\"" + end;
        std::ofstream(path, std::ios::binary) << text;
        auto whole = ParseDocument(text, path.string());
        auto read = ReadDocument(path);
        ASSERT_EQ(read.has_value(), whole.has_value());
        if (!whole) {
          EXPECT_EQ(read.error().Message(), whole.error().Message());
          continue;
        }
        std::string from_file, from_text;
        Describe(read->form, from_file);
        Describe(whole->form, from_text);
        EXPECT_EQ(read->form.children.size(), 9000u);
        // The first line that differs, rather than a diff of two long texts.
        const auto [at_file, at_text] =
            std::mismatch(from_file.begin(), from_file.end(), from_text.begin(), from_text.end());
        EXPECT_TRUE(at_file == from_file.end() && at_text == from_text.end())
            << "from the file: "
            << from_file.substr(static_cast<std::size_t>(at_file - from_file.begin()), 80)
            << "\nfrom the text: "
            << from_text.substr(static_cast<std::size_t>(at_text - from_text.begin()), 80);
        EXPECT_EQ(read->code_page.code_page, whole->code_page.code_page);
      }
    }
  }
  std::filesystem::remove(path);
}

// A file that cannot be opened says why, whatever stands in its place; nothing is read.
TEST(FrmReader, AFileThatCannotBeOpenedSaysWhy) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("morphel_frm_open_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "folder.frm");
  std::ofstream(folder / "plain.txt") << "x";
  std::filesystem::create_symlink("loop_b.frm", folder / "loop_a.frm");
  std::filesystem::create_symlink("loop_a.frm", folder / "loop_b.frm");
  std::filesystem::create_symlink("gone.frm", folder / "dangling.frm");
  const struct {
    std::string name;
    std::string reason;
  } cases[] = {
      {"missing.frm", "no such file"},
      {".", "it is a folder"},  // one whose name is no form file's
      {"dangling.frm", "no such file"},
      {"plain.txt/under.frm", "no such file"},
      {"loop_a.frm", "a loop of symbolic links"},
      {"folder.frm", "it is a folder"},
      {std::string(5000, 'n') + ".frm", "the name is too long"},
  };
  for (const auto& c : cases) {
    const std::string path = (folder / c.name).string();
    SCOPED_TRACE(path.substr(0, 80));
    auto read = ReadDocument(path);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().code, ReadErrorCode::CannotOpen);
    EXPECT_EQ(read.error().Message(), path + ": cannot open the file: " + c.reason);
  }
  auto bytes = ReadFileBytes(folder / "plain.txt", 1);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes, "x");
  EXPECT_EQ(ReadFileBytes("/dev/zero", 10).error().code, ReadErrorCode::TooLarge);
  std::filesystem::remove_all(folder);
}

TEST(FrmReader, PropertyGroupsNestedAndIndexed) {
  const Document document = Parse("groups.frm");
  const Block& form = document.form;
  const PropertyGroup* font = form.FindGroup("Font");
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->guid, "{0BE35203-8F91-11CE-9DE3-00AA004BB851}");
  EXPECT_DOUBLE_EQ(font->Find("Size")->value.number, 8.25);
  EXPECT_EQ(font->Find("name")->value.text, "MS Sans Serif");  // names compared as the host does
  EXPECT_EQ(form.properties.size(), 3u);                       // group members stay in their group

  ASSERT_EQ(form.children.size(), 3u);
  const Block& list = form.children[0];
  ASSERT_EQ(list.groups.size(), 2u);
  EXPECT_EQ(list.groups[0].name, "ColumnHeader(1)");
  EXPECT_EQ(list.groups[0].Find("Object.Width")->value.number, 2540);
  EXPECT_EQ(list.groups[1].Find("Text")->value.text, "Size");
  EXPECT_EQ(ValueOf(list, "Left").number, 120);

  const PropertyGroup* buttons = form.children[1].FindGroup("Buttons");
  ASSERT_NE(buttons, nullptr);
  // A group can hold both kinds: Button1 is a group inside Buttons, NumButtons a property beside
  // it.
  ASSERT_EQ(buttons->groups.size(), 1u);
  EXPECT_EQ(buttons->groups[0].name, "Button1");
  EXPECT_EQ(buttons->groups[0].Find("Caption")->value.text, "New");
  EXPECT_EQ(buttons->Find("NumButtons")->value.number, 1);

  const Block& grid = form.children[2];
  ASSERT_EQ(grid.groups.size(), 1u);
  EXPECT_EQ(grid.groups[0].name, "Column00");
  EXPECT_EQ(grid.groups[0].guid, "");
}

TEST(FrmReader, CodeAfterTheFormIsIgnored) {
  const Document document = Parse("code_after.frm");
  EXPECT_EQ(document.form.name, "CodeAfter");
  ASSERT_EQ(document.form.children.size(), 1u);
  EXPECT_EQ(document.form.children[0].name, "Command1");
}

TEST(FrmReader, ControlArraysKeepFileOrder) {
  const Document document = Parse("control_array.frm");
  const Block& form = document.form;
  ASSERT_EQ(form.children.size(), 3u);
  // The order is that of the file, 2 before 0; the reader does not sort by Index.
  EXPECT_EQ(ValueOf(form.children[0], "Index").number, 2);
  EXPECT_EQ(ValueOf(form.children[1], "Index").number, 0);
  ASSERT_EQ(form.children[2].children.size(), 1u);
  EXPECT_EQ(form.children[2].children[0].name, "Choice");
}

// The designer writes every text of a file in its system's code page, whatever font a control
// has: the form's Central European font decides for the labels with a Western font or none.
TEST(FrmReader, EveryTextOfAFileIsReadInOneCodePage) {
  const Document document = Parse("charsets.frm");
  EXPECT_EQ(Describe(document.code_page), "1250 (font charset 238)");
  const Block& form = document.form;
  EXPECT_EQ(form.code_page, 1250);
  EXPECT_EQ(ValueOf(form, "Caption").text, "ąčř");
  ASSERT_EQ(form.children.size(), 4u);
  EXPECT_EQ(ValueOf(form.children[0], "Caption").text, "ą");  // a control without its own font
  EXPECT_EQ(ValueOf(form.children[1], "Caption").text, "Zażółć");
  EXPECT_EQ(ValueOf(form.children[1], "Visible").comment, "Fałsz");
  EXPECT_EQ(ValueOf(form.children[2], "Caption").text, "Łódź");
  EXPECT_EQ(ValueOf(form.children[3], "Caption").text, "Gęś");
  for (const Block& child : form.children) EXPECT_EQ(child.code_page, 1250) << child.name;
}

TEST(FrmReader, LineEndsAndEncodingMarks) {
  const std::string lf = "VERSION 5.00\nBegin VB.Form F\n   Caption = \"\xe9\"\nEnd\n";
  std::string crlf;
  std::string cr;
  for (char c : lf) {
    crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    cr += c == '\n' ? '\r' : c;
  }
  for (const std::string& text : {lf, crlf, cr}) {
    auto document = ParseDocument(text, "F.frm");
    ASSERT_TRUE(document) << document.error().Message();
    EXPECT_EQ(ValueOf(document->form, "Caption").text, "é");
    EXPECT_EQ(document->form.Find("Caption")->line, 3);
  }
  // Saved again by an editor as UTF-8 with a byte-order mark: kept as it is, bad bytes marked.
  auto utf8 = ParseDocument(
      "\xEF\xBB\xBFVERSION 5.00\nBegin VB.Form F\n Caption = \"é\xff\"\nEnd\n", "F.frm");
  ASSERT_TRUE(utf8) << utf8.error().Message();
  EXPECT_EQ(ValueOf(utf8->form, "Caption").text, "é\xEF\xBF\xBD");
  // Bytes the code page leaves undefined are marked, not dropped and not fatal.
  auto undefined = ParseDocument("VERSION 5.00\nBegin VB.Form F\n Caption = \"a\x81z\"\nEnd\n",
                                 "F.frm", {.code_page = 1252});
  ASSERT_TRUE(undefined);
  EXPECT_EQ(ValueOf(undefined->form, "Caption").text, "a\xEF\xBF\xBDz");
}

TEST(FrmReader, MalformedFilesNameFileAndLine) {
  struct Case {
    std::string_view fixture;
    std::string_view message;
  };
  const Case cases[] = {
      {"err_end_without_begin.frm", "err_end_without_begin.frm:2: 'End' without 'Begin'"},
      {"err_begin_without_end.frm",
       "err_begin_without_end.frm:4: 'Begin VB.Frame Frame1' has no 'End'"},
      {"err_unclosed_string.frm",
       "err_unclosed_string.frm:3: string not closed in property 'Caption'"},
      {"err_no_version.frm",
       "err_no_version.frm:1: not a form file: it does not start with 'VERSION'"},
      {"err_endproperty.frm", "err_endproperty.frm:4: 'EndProperty' without 'BeginProperty'"},
      {"err_group_without_end.frm",
       "err_group_without_end.frm:3: 'BeginProperty Font' has no 'EndProperty'"},
      {"err_bad_line.frm", "err_bad_line.frm:4: expected 'Name = value', found 'Left 120'"},
      {"err_text_after_value.frm",
       "err_text_after_value.frm:3: unexpected text after the value of 'Caption'"},
      {"err_no_value.frm", "err_no_value.frm:3: property 'Left' has no value"},
      {"err_no_form.frm", "err_no_form.frm: no 'Begin' block: the file holds no form"},
      {"err_begin_in_group.frm",
       "err_begin_in_group.frm:4: 'Begin' inside a 'BeginProperty' group"},
      {"err_bad_begin.frm",
       "err_bad_begin.frm:3: 'Begin' needs a class and a name, found 'Begin VB.Label'"},
      {"err_bad_object.frm",
       "err_bad_object.frm:2: malformed 'Object' line: "
       "'Object = {831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0'"},
      {"err_utf16.frm",
       "err_utf16.frm: UTF-16 text: a form file is read in its code page or as UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    auto document = ParseDocument(Bytes(c.fixture), c.fixture);
    ASSERT_FALSE(document);
    EXPECT_EQ(document.error().Message(), c.message);
  }
}

// NUL bytes in a string or at the end, as editors and copies leave them, are dropped with a note
// naming the file and line; on the first line they mean bytes that are no text form file. Line
// numbers after them stay the file's.
TEST(FrmReader, NulBytesAreDroppedWithANoteUnlessTheFirstLineHoldsOne) {
  using namespace std::string_literals;
  struct Case {
    const char* what;
    std::string bytes;
    std::string caption;  // of the form, when it reads
    std::vector<std::string> notes;
    std::string error;  // when it does not
  };
  const std::string top = "VERSION 5.00\r\nBegin VB.Form F\r\n";
  const Case cases[] = {
      {"in a string",
       top + "   Caption = \"a\0b\"\r\nEnd\r\n"s,
       "ab",
       {"x.frm:3: a NUL byte was dropped"},
       ""},
      {"trailing",
       top + "   Caption = \"ab\"\r\nEnd\r\n\0\0\0"s,
       "ab",
       {"x.frm:5: 3 NUL bytes were dropped, the first on this line"},
       ""},
      {"here and there",
       top + "   Caption = \"a\0b\"\r\nEnd\0\r\n"s,
       "ab",
       {"x.frm:3: 2 NUL bytes were dropped, the first on this line"},
       ""},
      {"on the VERSION line",
       "VERSION\0 5.00\r\nBegin VB.Form F\r\nEnd\r\n"s,
       "",
       {},
       "x.frm:1: NUL byte: this is not a text form file"},
      {"before any text",
       "\r\n\0\0VERSION 5.00\r\n"s,
       "",
       {},
       "x.frm:2: NUL byte: this is not a text form file"},
      {"a fault after one keeps its line",
       top + "   Tag = \"\0\r\n   Caption = \"a\"\r\nEnd\r\n"s,
       "",
       {},
       "x.frm:3: string not closed in property 'Tag'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto document = ParseDocument(c.bytes, "x.frm");
    if (!c.error.empty()) {
      ASSERT_FALSE(document);
      EXPECT_EQ(document.error().Message(), c.error);
      continue;
    }
    ASSERT_TRUE(document) << document.error().Message();
    EXPECT_EQ(document->read_notes, c.notes);
    const Property* caption = document->form.Find("Caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->value.text, c.caption);
  }
  // The fixture the designer's way: a caption holding one.
  auto fixture = ParseDocument(Bytes("err_nul.frm"), "err_nul.frm");
  ASSERT_TRUE(fixture) << fixture.error().Message();
  EXPECT_EQ(fixture->read_notes, std::vector<std::string>{"err_nul.frm:3: a NUL byte was dropped"});
}

TEST(FrmReader, SmallInputsFailCleanly) {
  struct Case {
    std::string_view text;
    std::string_view message;
  };
  const Case cases[] = {
      {"", "F.frm: not a form file: it does not start with 'VERSION'"},
      // UTF-16 of either byte order, with or without its mark; a NUL further on is no such text.
      {std::string_view("V\0E\0R\0", 6),
       "F.frm: UTF-16 text: a form file is read in its code page or as UTF-8"},
      {std::string_view("\xFE\xFF\0V\0E", 6),
       "F.frm: UTF-16 text: a form file is read in its code page or as UTF-8"},
      // The NUL is dropped (past the first line); what is left is no form.
      {std::string_view("VERSION 5.00\nV\0", 15), "F.frm:2: unexpected text before the form: 'V'"},
      {"VERSION\n", "F.frm:1: 'VERSION' needs a number, found ''"},
      {"VERSION 5.00\nCaption = 1\n", "F.frm:2: unexpected text before the form: 'Caption = 1'"},
      {"VERSION 5.00\nBegin VB.Form F\n", "F.frm:2: 'Begin VB.Form F' has no 'End'"},
      {"VERSION 5.00\nBegin VB.Form F\n  X = \"a\":\nEnd\n",
       "F.frm:3: unexpected text after the value of 'X'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto document = ParseDocument(c.text, "F.frm");
    ASSERT_FALSE(document);
    EXPECT_EQ(document.error().Message(), c.message);
  }
  // A long offending line is quoted short, so the message stays one readable line.
  auto long_line = ParseDocument(
      "VERSION 5.00\nBegin VB.Form F\n" + std::string(5000, 'x') + "\nEnd\n", "F.frm");
  ASSERT_FALSE(long_line);
  EXPECT_LT(long_line.error().Message().size(), 120u);
}

TEST(FrmReader, DeepNestingIsRefused) {
  std::string text = "VERSION 5.00\n";
  for (int i = 0; i < 200; ++i) text += "Begin VB.Frame F" + std::to_string(i) + "\n";
  for (int i = 0; i < 200; ++i) text += "End\n";
  auto document = ParseDocument(text, "F.frm");
  ASSERT_FALSE(document);
  EXPECT_EQ(document.error().Message(), "F.frm:102: blocks nested more than 100 deep");
}

// A file cut short anywhere inside the form block is an error, never a partial form.
TEST(FrmReader, TruncatedFilesNeverGiveAPartialForm) {
  for (std::string_view name : {"values.frm", "groups.frm", "charsets.frm"}) {
    const std::string bytes = Bytes(name);
    // The last line that starts with End has to be the one that closes the form. A fixture with
    // code after the form would not do, as its 'End Sub' would be found instead.
    const std::size_t form_end = bytes.rfind("\nEnd");
    ASSERT_NE(form_end, std::string::npos);
    // Cuts run from the empty text up to just before the line break ahead of that End, so none of
    // them contains the closing line.
    for (std::size_t cut = 0; cut <= form_end; ++cut) {
      auto document = ParseDocument(std::string_view(bytes).substr(0, cut), name);
      ASSERT_FALSE(document) << name << " cut at " << cut;
    }
  }
}

// Any byte of a good file changed to any of a few troublesome ones: an error or a form, never a
// crash (the sanitizer build checks the memory side).
TEST(FrmReader, DamagedBytesNeverCrash) {
  for (std::string_view name : {"values.frm", "charsets.frm"}) {
    const std::string bytes = Bytes(name);
    for (std::size_t at = 0; at < bytes.size(); ++at) {
      for (char damage : {'"', '\n', '\xff', '$'}) {
        std::string damaged = bytes;
        damaged[at] = damage;
        auto document = ParseDocument(damaged, name);
        if (!document) {
          // The error is the damaged text's, on one of its lines, and reads as one line.
          const ReadError& error = document.error();
          const auto lines = std::count(damaged.begin(), damaged.end(), '\n') + 1;
          EXPECT_EQ(error.file, name);
          EXPECT_NE(error.code, ReadErrorCode::CannotOpen);
          EXPECT_TRUE(error.line >= 1 && error.line <= lines) << error.Message();
          EXPECT_EQ(error.Message().find('\n'), std::string::npos) << error.Message();
        }
      }
    }
  }
}

}  // namespace
}  // namespace morphel::frm
