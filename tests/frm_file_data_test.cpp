// The .frx beside a form: every kind of block decoded, hostile files leaving their properties at
// their defaults with one note per file, references out of the form's folder refused.
#include <gtest/gtest.h>

#include <map>

#include "frx_corpus.h"
#include "morphel/frm/file_data.h"
#include "morphel/frm/open_form.h"
#include "morphel/frm/reader.h"
#include "store_temp_dir.h"

namespace morphel::frm {
namespace {

using frx_corpus::FrxWriter;

// Looks only at the form's direct children and gives nullptr when no name matches. The result
// points into the document, which therefore has to outlive it.
const Block* Child(const Document& document, std::string_view name) {
  for (const Block& block : document.form.children) {
    if (block.name == name) return &block;
  }
  return nullptr;
}

class FrxCorpus : public ::testing::Test {
 protected:
  // The corpus is written once and shared by every test of the suite, so a test must leave the
  // files as it found them.
  static void SetUpTestSuite() {
    folder_ = new store::TempDir;
    frx_corpus::WriteCorpus(folder_->path());
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  // Uses EXPECT because gtest's ASSERT macros return without a value and cannot stand in a
  // function that returns one. A form that fails to read is reported by name and comes back as an
  // empty Document, so callers that need a child or a property still check for it.
  static Document Read(const std::string& name) {
    auto document = ReadDocument(folder_->path() / name);
    EXPECT_TRUE(document.has_value()) << name;
    return document ? std::move(*document) : Document{};
  }
  // Owned by the suite: set in SetUpTestSuite, freed in TearDownTestSuite, null outside that span.
  static store::TempDir* folder_;
};
store::TempDir* FrxCorpus::folder_ = nullptr;

TEST_F(FrxCorpus, EveryPictureComesWithItsFormat) {
  const Document document = Read("Pictures.frm");
  // A row with PictureFormat::None and no bytes is a picture cleared in the designer. It still has
  // a FileData, unlike a property whose block could not be read, for which DataOf gives nullptr.
  struct Case {
    const char* control;
    const char* property;
    PictureFormat format;
    std::string bytes;
  };
  const Case cases[] = {
      {"Pictures", "Icon", PictureFormat::Icon, frx_corpus::Ico16()},
      {"Pictures", "Picture", PictureFormat::Bitmap, frx_corpus::Bmp2x2()},
      {"Picture1", "Picture", PictureFormat::Gif, frx_corpus::Gif1x1()},
      {"Image1", "Picture", PictureFormat::Jpeg, frx_corpus::Jpeg4x4()},
      // A bitmap kept without its file header gets the one a .bmp file has.
      {"Image2", "Picture", PictureFormat::Bitmap, frx_corpus::Bmp2x2()},
      {"Image3", "Picture", PictureFormat::Metafile, frx_corpus::Wmf()},
      {"Image4", "Picture", PictureFormat::None, ""},
      {"Command1", "Picture", PictureFormat::Bitmap, frx_corpus::Bmp2x2()},
      {"Command1", "DownPicture", PictureFormat::Gif, frx_corpus::Gif1x1()},
      {"Check1", "Picture", PictureFormat::Icon, frx_corpus::Ico16()},
      {"Option1", "Picture", PictureFormat::Bitmap, frx_corpus::Bmp2x2()},
      {"Option1", "MouseIcon", PictureFormat::Cursor, frx_corpus::Ico16(true)},
  };
  for (const Case& c : cases) {
    // "Pictures" is the form itself, which Child cannot find because it searches only the form's
    // children.
    const Block* block =
        std::string_view(c.control) == "Pictures" ? &document.form : Child(document, c.control);
    ASSERT_NE(block, nullptr) << c.control;
    const FileData* data = block->DataOf(c.property);
    ASSERT_NE(data, nullptr) << c.control << "." << c.property;
    EXPECT_EQ(data->picture.format, c.format) << c.control << "." << c.property;
    EXPECT_EQ(data->picture.bytes, c.bytes) << c.control << "." << c.property;
  }
  // The metafile is decoded like the other pictures, with format and bytes intact, and the note is
  // about how it is shown. It must be the only note: the cleared picture and the bitmap without a
  // file header give none.
  EXPECT_EQ(document.data_notes,
            std::vector<std::string>{
                "Pictures.frx: metafiles are shown as placeholders: Image3.Picture"});
}

TEST_F(FrxCorpus, ListsAndLongTextsReadInTheFilesCodePage) {
  const Document document = Read("Pictures.frm");
  const Block* list = Child(document, "List1");
  ASSERT_NE(list->DataOf("List"), nullptr);
  // The items come out in UTF-8 whatever the file's code page, so each é is the two bytes C3 A9.
  EXPECT_EQ(list->DataOf("List")->items,
            (std::vector<std::string>{"Alpha", "Beta", "Gamma \xC3\xA9t\xC3\xA9"}));
  // Item data are signed 32-bit numbers: -1 has to keep its sign, and 70000 would not fit in 16
  // bits.
  EXPECT_EQ(list->DataOf("ItemData")->item_data, (std::vector<std::int32_t>{10, -1, 70000}));
  const Block* combo = Child(document, "Combo1");
  EXPECT_EQ(combo->DataOf("list")->items, (std::vector<std::string>{"One", "Two"}));
  EXPECT_EQ(combo->DataOf("ItemData")->item_data, (std::vector<std::int32_t>{1, 2}));

  // A text kept in the .frx replaces the file reference in the value itself, so form turns to
  // String and text holds the content. Code that reads captions needs no separate path for long
  // ones.
  const Value& caption = Child(document, "Label1")->Find("Caption")->value;
  EXPECT_EQ(caption.form, ValueForm::String);
  EXPECT_EQ(caption.text,
            "A caption too long for one line of the form file,\r\nand a second line: caf\xC3\xA9");
  const Value& text = Child(document, "Text1")->Find("Text")->value;
  EXPECT_EQ(text.form, ValueForm::String);
  EXPECT_EQ(text.text, "First line of the text\r\nSecond line of the text");
  // The value as written stays, so that what is shown can name where it came from.
  EXPECT_EQ(text.raw.substr(0, 15), "\"Pictures.frx\":");
}

// The in-memory runtime's pictures are as large as the .frx's (pixels at 96 dots per inch); a
// picture cleared in the designer is none.
TEST_F(FrxCorpus, TheRuntimesPicturesHaveTheFilesSizes) {
  sim::Runtime runtime;
  auto opened = OpenForm(folder_->path() / "Pictures.frm", runtime);
  ASSERT_TRUE(opened.has_value()) << opened.error();
  // Returns the object pointer by value, since the Get result it is taken from dies with the
  // lambda. A missing picture is not expected even for a cleared one, which is an object with
  // handle 0.
  const auto picture_of = [](host::Object& object) {
    auto picture = object.Get("Picture");
    EXPECT_TRUE(picture && picture->AsObject() != nullptr);
    return *picture->AsObject();
  };
  const host::ObjectPtr form_picture = picture_of(opened->form());
  // Sizes are in hundredths of a millimetre, 2540 to the inch: 2 pixels at 96 per inch are 2 *
  // 2540 / 96, about 52.9, and the JPEG's 4 pixels about 105.8.
  EXPECT_FLOAT_EQ(form_picture->Get("Width")->ToSingle().value(), 2 * 2540.0f / 96);
  const host::ObjectPtr jpeg = picture_of(*opened->form().FindControl("Image1"));
  EXPECT_NE(jpeg->Get("Handle")->ToLong().value(), 0);
  EXPECT_FLOAT_EQ(jpeg->Get("Height")->ToSingle().value(), 4 * 2540.0f / 96);
  const host::ObjectPtr empty = picture_of(*opened->form().FindControl("Image4"));
  EXPECT_EQ(empty->Get("Handle")->ToLong().value(), 0);
}

TEST_F(FrxCorpus, HostileFilesLeaveDefaultsAndSayWhichOncePerFile) {
  // Notes are grouped by the .frx named, not by property or reason. Short.frm meets two different
  // reasons in one file and still gets one note listing both, while Absolute.frm names two files
  // and gets two. The count covers the properties left at their defaults and decides between
  // "property keeps its default" and "properties keep their defaults". CaseName.frm expects no
  // note, which sends it down the branch that checks the data was read.
  const std::map<std::string, std::vector<std::string>> expected = {
      {"Short.frm",
       {"Short.frx: a block runs past its end, offset past its end; 3 properties keep their "
        "defaults: Image1.Picture, List1.List, Label1.Caption"}},
      {"PastEnd.frm",
       {"PastEnd.frx: offset past its end; 3 properties keep their defaults: Image1.Picture, "
        "List1.List, Label1.Caption"}},
      {"Huge.frm",
       {"Huge.frx: a block runs past its end; 3 properties keep their defaults: Image1.Picture, "
        "List1.List, Label1.Caption"}},
      {"Count.frm",
       {"Count.frx: a block runs past its end; 4 properties keep their defaults: "
        "Image1.Picture, List1.ItemData, List1.List, Label1.Caption"}},
      {"Garbage.frm",
       {"Garbage.frx: a block is not one the designer writes, a block runs past its end; 3 "
        "properties keep their defaults: Image1.Picture, Image2.Picture, List1.List"}},
      {"Missing.frm",
       {"Missing.frx: not found beside the form; 3 properties keep their defaults: "
        "Image1.Picture, List1.List, Label1.Caption"}},
      {"sub/Outside.frm",
       {"..\\Pictures.frx: outside the form's folder; 3 properties keep their defaults: "
        "Image1.Picture, List1.List, Label1.Caption"}},
      {"Absolute.frm",
       {"/etc/Pictures.frx: outside the form's folder; 1 property keeps its default: "
        "Image1.Picture",
        "C:\\Windows\\Pictures.frx: outside the form's folder; 2 properties keep their defaults: "
        "List1.List, Label1.Caption"}},
      {"CaseName.frm", {}},
  };
  for (const auto& [name, notes] : expected) {
    const Document document = Read(name);
    EXPECT_EQ(document.data_notes, notes) << name;
    // The rest of the form is read as without the .frx.
    ASSERT_EQ(document.form.children.size(), name == "Garbage.frm" ? 4u : 3u) << name;
    const Block* image = Child(document, "Image1");
    const Block* list = Child(document, "List1");
    // With no note expected, the data itself must be there; the checks after this branch are for
    // unresolved references only.
    if (notes.empty()) {
      EXPECT_EQ(image->DataOf("Picture")->picture.format, PictureFormat::Gif);
      EXPECT_EQ(list->DataOf("List")->items, std::vector<std::string>{"Found"});
      continue;
    }
    // An unresolved property has no FileData but keeps its FileRef form, so a reader can tell it
    // from one never set. The Height written in the form text must survive next to it.
    EXPECT_EQ(image->DataOf("Picture"), nullptr) << name;
    EXPECT_EQ(list->DataOf("List"), nullptr) << name;
    EXPECT_EQ(image->Find("Picture")->value.form, ValueForm::FileRef) << name;
    EXPECT_EQ(image->Find("Height")->value.number, 900) << name;
  }
}

TEST_F(FrxCorpus, ALinkOutOfTheFolderIsRefused) {
  std::error_code error;
  // Creating the link can fail where the system or the user's rights do not allow it, so the test
  // is skipped then. The overload taking an error_code keeps a failed lookup from throwing.
  if (!std::filesystem::is_symlink(folder_->path() / "sub" / "Link.frx", error)) {
    GTEST_SKIP() << "no symbolic links here";
  }
  const Document document = Read("sub/Link.frm");
  // By its name the file lies in the form's folder, so only following the link shows that it leads
  // out. The note gives the name as the form writes it, not the link's target.
  EXPECT_EQ(document.data_notes,
            std::vector<std::string>{"Link.frx: outside the form's folder; 3 properties keep "
                                     "their defaults: Image1.Picture, List1.List, Label1.Caption"});
}

// One block at offset 0 of a .frx handed over in memory, read as the property `name`.
Document ResolveOne(std::string_view name, std::string_view value, const std::string& frx) {
  const std::string text = "VERSION 5.00\nBegin VB.Form F\n   " + std::string(name) + " = " +
                           std::string(value) + "\nEnd\n";
  auto document = ParseDocument(text, "F.frm");
  EXPECT_TRUE(document.has_value());
  ResolveFileData(*document,
                  [&](std::string_view) -> std::expected<std::string, std::string> { return frx; });
  return std::move(*document);
}

TEST(FrxBlocks, TextLengthWidthIsTakenFromTheBytes) {
  const auto narrow = [](std::string_view text) {
    FrxWriter x;
    x.Text(text, false);
    return x.bytes();
  };
  const auto wide = [](std::string_view text) {
    FrxWriter x;
    x.Text(text, true);
    return x.bytes();
  };
  struct Case {
    const char* value;
    std::string frx;
    std::string text;
  };
  // Both widths appear with and without the leading $, so the prefix cannot be what decides the
  // width. For narrow("ab") the first four bytes are 02 00 61 62, which as one little-endian
  // length would be 1650524162, far past the end; the 16-bit reading gives 2 and stops before
  // "cdef". An empty narrow text is nothing but its length.
  const Case cases[] = {
      {"$\"F.frx\":0000", narrow("sixteen"), "sixteen"},
      {"$\"F.frx\":0000", wide("thirty-two"), "thirty-two"},
      {"\"F.frx\":0000", wide("thirty-two"), "thirty-two"},
      {"\"F.frx\":0000", narrow("sixteen"), "sixteen"},
      {"\"F.frx\":0000", narrow(""), ""},
      // A 16-bit length whose text starts with bytes a 32-bit length would take as its own.
      {"\"F.frx\":0000", narrow("ab") + "cdef", "ab"},
      // Behind the text, other blocks: nothing is read past the length.
      {"$\"F.frx\":0000", narrow("one") + narrow("two"), "one"},
  };
  for (const Case& c : cases) {
    const Document document = ResolveOne("Caption", c.value, c.frx);
    const Value& value = document.form.Find("Caption")->value;
    EXPECT_EQ(value.form, ValueForm::String) << c.value << " " << c.text;
    EXPECT_EQ(value.text, c.text) << c.value;
    // A wrong guess at the width would show up as a note as well as a wrong text, so both are
    // checked.
    EXPECT_TRUE(document.data_notes.empty()) << c.value;
  }
}

TEST(FrxBlocks, PicturesAreKnownByTheirBlockWhateverTheirName) {
  FrxWriter x;
  x.Picture(frx_corpus::Gif1x1());
  // A third-party control's own picture property.
  const Document document = ResolveOne("ButtonFace", "\"F.frx\":0000", x.bytes());
  // The property name is not one of the usual picture names, so the block's own content has to
  // identify it.
  ASSERT_NE(document.form.DataOf("ButtonFace"), nullptr);
  EXPECT_EQ(document.form.DataOf("ButtonFace")->picture.format, PictureFormat::Gif);
  // Data of unknown meaning stays a file reference, without a note.
  const Document other = ResolveOne("ExtraData", "\"F.frx\":0000", std::string("\3\0abc", 5));
  EXPECT_EQ(other.form.Find("ExtraData")->value.form, ValueForm::FileRef);
  EXPECT_TRUE(other.data_notes.empty());
}

TEST(FrxBlocks, NamesInANoteStopAtEight) {
  std::string text = "VERSION 5.00\nBegin VB.Form F\n";
  // All eleven images point at the same file, so their failures must collect into a single note.
  // It gives the full count, names I0 to I7 in form order and sums up the rest as 11 - 8 = 3 more.
  for (int i = 0; i < 11; ++i) {
    text +=
        "   Begin VB.Image I" + std::to_string(i) + "\n      Picture = \"F.frx\":0000\n   End\n";
  }
  text += "End\n";
  auto document = ParseDocument(text, "F.frm");
  ASSERT_TRUE(document.has_value());
  // The error text a loader returns is used word for word as the reason in the note.
  ResolveFileData(*document, [](std::string_view) -> std::expected<std::string, std::string> {
    return std::unexpected("not found beside the form");
  });
  EXPECT_EQ(document->data_notes,
            std::vector<std::string>{"F.frx: not found beside the form; 11 properties keep their "
                                     "defaults: I0.Picture, I1.Picture, I2.Picture, I3.Picture, "
                                     "I4.Picture, I5.Picture, I6.Picture, I7.Picture, and 3 more"});
}

TEST(FrxBlocks, PixelSizesFromTheHeaders) {
  struct Case {
    PictureFormat format;
    std::string bytes;
    std::int64_t width, height;  // 0: no size
  };
  std::string top_down = frx_corpus::Bmp2x2();
  // Bytes 22 to 25 of a .bmp hold the height as a signed little-endian number. FE FF FF FF is -2,
  // which marks rows stored from the top down; the size reported must still be 2.
  top_down[22] = '\xFE';
  top_down[23] = top_down[24] = top_down[25] = '\xFF';
  // The rows with width 0 must give no size: a JPEG cut off after 100 bytes, a bitmap with nothing
  // but its two signature letters, and a metafile. Truncated headers have to end in an empty
  // result, not in a read past the bytes.
  const Case cases[] = {
      {PictureFormat::Bitmap, frx_corpus::Bmp2x2(), 2, 2},
      {PictureFormat::Bitmap, top_down, 2, 2},
      {PictureFormat::Icon, frx_corpus::Ico16(), 16, 16},
      {PictureFormat::Cursor, frx_corpus::Ico16(true), 16, 16},
      {PictureFormat::Gif, frx_corpus::Gif1x1(), 1, 1},
      {PictureFormat::Jpeg, frx_corpus::Jpeg4x4(), 4, 4},
      {PictureFormat::Jpeg, frx_corpus::Jpeg4x4().substr(0, 100), 0, 0},
      {PictureFormat::Bitmap, "BM", 0, 0},
      {PictureFormat::Metafile, frx_corpus::Wmf(), 0, 0},
  };
  for (const Case& c : cases) {
    const auto size = PixelSizeOf(Picture{c.format, c.bytes});
    // Zero stands for "no size" in the table only; PixelSizeOf itself answers with an empty
    // optional.
    if (c.width == 0) {
      EXPECT_FALSE(size.has_value()) << c.bytes.size();
      continue;
    }
    ASSERT_TRUE(size.has_value()) << c.bytes.size();
    EXPECT_EQ(size->width, c.width);
    EXPECT_EQ(size->height, c.height);
  }
}

TEST(FrxBlocks, MimeTypesNeedNoCodec) {
  EXPECT_EQ(MimeTypeOf(PictureFormat::Bitmap), "image/bmp");
  EXPECT_EQ(MimeTypeOf(PictureFormat::Icon), "image/x-icon");
  EXPECT_EQ(MimeTypeOf(PictureFormat::Gif), "image/gif");
  EXPECT_EQ(MimeTypeOf(PictureFormat::Jpeg), "image/jpeg");
  // A metafile has no type to offer, and the answer is an empty string, so callers have to test
  // for that before using it.
  EXPECT_EQ(MimeTypeOf(PictureFormat::Metafile), "");
}

}  // namespace
}  // namespace morphel::frm
