// Form files as the designer writes them in real projects: every one reads and builds, and the
// details that real files carry land where they belong.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "morphel/frm/form_builder.h"
#include "morphel/frm/reader.h"

namespace morphel::frm {
namespace {

// Runs the form reader and the form builder over a folder of .frm fixtures and compares the parsed
// document and the built controls with values written in the tests. Checks on whole files go
// through Build, which parses a file, works out its pixel size and builds the form into a runtime
// kept together with the result. Tests of damaged or edited text call ParseDocument on bytes in
// memory instead, so that they can cut or change the text first. A Build that fails has already
// recorded the failure and hands back a result with an empty form.
const std::filesystem::path kRealistic = std::filesystem::path(MORPHEL_FIXTURES) / "realistic";

// Binary mode matters: the damage tests search for "\r\nEnd\r\n" and count bytes, so line ends and
// code page bytes must arrive unchanged. A file that cannot be opened gives an empty string, not
// an exception.
std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::vector<std::filesystem::path> RealisticFiles() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(kRealistic)) {
    // The comparison is case-sensitive, so a fixture named with ".FRM" would be left out.
    if (entry.path().extension() == ".frm") files.push_back(entry.path());
  }
  // Directory iteration has no defined order; sorting keeps the order of the checks the same on
  // every machine.
  std::sort(files.begin(), files.end());
  return files;
}

// Keeps the form together with the document and the runtime it was built from. Members are
// destroyed in reverse order, so the form goes first, then the runtime, then the document; keep
// built last.
struct Built {
  Document document;
  sim::Runtime runtime;
  BuiltForm built;
};

// Reads and builds a realistic file as the tool does, with the saving machine's pixel size.
std::unique_ptr<Built> Build(std::string_view file) {
  // Allocated on the heap so that the document and the runtime keep their addresses when the
  // pointer is moved, as when SpotChecks stores it in its map.
  auto out = std::make_unique<Built>();
  auto document = ReadDocument(kRealistic / file);
  if (!document) {
    // The function returns a value, so gtest's ASSERT macros cannot be used here. The failure is
    // recorded and the caller gets a non-null pointer whose built.form is still empty.
    ADD_FAILURE() << document.error().Message();
    return out;
  }
  // Moved into its final place before BuildForm sees it, so the form is built from the document
  // that lives as long as it does.
  out->document = std::move(*document);
  BuildOptions options;
  // The pixel size decides how stored twips become pixels. At the 12 twips of frmLogin120.frm,
  // 1056 twips are 88 pixels; at 15 they would come out as 70.4. Files that give no answer, such
  // as frmMain.frm, get 15.
  options.twips_per_pixel = TwipsPerPixelOf(out->document).value_or(15.0f);
  auto built = BuildForm(out->document, out->runtime, std::string(file), options);
  if (!built) {
    ADD_FAILURE() << built.error().Message();
    return out;
  }
  out->built = std::move(*built);
  return out;
}

// Counts descendants at any depth but not the block itself: a frame with two option buttons gives
// 2, and a form holding just that frame gives 3. That matches a control list that is flat and
// leaves the form out.
int CountBlocks(const Block& block) {
  int count = 0;
  for (const Block& child : block.children) count += 1 + CountBlocks(child);
  return count;
}

TEST(FrmRealistic, EveryFileReadsAndBuildsWithEveryControl) {
  const auto files = RealisticFiles();
  // Without a minimum, an empty or wrong folder would make the loop below pass without checking
  // anything.
  ASSERT_GE(files.size(), 12u);
  for (const auto& path : files) {
    SCOPED_TRACE(path.filename().string());
    auto b = Build(path.filename().string());
    // An ASSERT leaves the whole test, so after a failed build the files later in the order are
    // not checked in that run.
    ASSERT_TRUE(b->built.form);
    EXPECT_EQ(b->document.version, "5.00");
    // Nothing is dropped on the way: one control for every block inside the form.
    EXPECT_EQ(static_cast<int>(b->built.form->SimControls().size()), CountBlocks(b->document.form));
  }
}

// What a member reads as text: "<none>" where the control lacks it.
std::string Text(sim::Control& control, std::string_view member) {
  auto value = control.Peek(member);
  if (!value) return "<none>";
  if (value->type() == host::VarType::Single) return host::NumberText(value->ToSingle().value());
  if (value->IsNumeric() && value->type() != host::VarType::Boolean) {
    return host::NumberText(value->ToDouble().value_or(-1));
  }
  return value->ToText().value_or("<not text>");
}

// One row of the table: which control of which file to look at, and what one of its members must
// read as. Values are compared as text, so numbers must be written the way Text formats them.
struct SpotCheck {
  const char* file;
  const char* control;
  int index;           // -1 outside a control array
  const char* member;  // a runtime member, or "class" / "container" for those of the control
  const char* expected;
};

TEST(FrmRealistic, SpotChecks) {
  const SpotCheck checks[] = {
      // Invisible at run time: a place on the form, no size, whatever extents the file stores.
      {"frmMain.frm", "dlgFile", -1, "class", "MSComDlg.CommonDialog"},
      {"frmMain.frm", "dlgFile", -1, "Left", "6960"},
      {"frmMain.frm", "dlgFile", -1, "Width", "<none>"},
      {"frmMain.frm", "dlgFile", -1, "Visible", "<none>"},
      {"frmMain.frm", "tmrAutoSave", -1, "Width", "<none>"},
      {"frmMain.frm", "imlToolbar", -1, "Top", "4200"},
      {"frmMain.frm", "txtDoc", -1, "FontSize", "9.75"},
      {"frmMain.frm", "mnuFileRecent", 2, "Visible", "False"},
      {"frmMain.frm", "mnuEditInsertTime", -1, "container", ""},
      {"frmMain.frm", "mnuFileSep1", -1, "Caption", "-"},
      // Parked on hidden tabs, and a frame's option array in the file's index order.
      {"frmOptions.frm", "txtLimit", -1, "Left", "-73200"},
      {"frmOptions.frm", "txtLimit", -1, "container", "tabOptions"},
      {"frmOptions.frm", "fraColors", -1, "Left", "-74760"},
      {"frmOptions.frm", "optColor", 2, "container", "fraColors"},
      {"frmOptions.frm", "optColor", 0, "Left", "240"},
      {"frmOptions.frm", "txtName", -1, "Left", "1440"},
      // Saved with the second tab in front: its frame shown, the first tab's controls parked.
      {"frmPrefs.frm", "tabOptions", -1, "Tab", "1"},
      {"frmPrefs.frm", "fraColors", -1, "Left", "240"},
      {"frmPrefs.frm", "txtName", -1, "Left", "-73560"},
      // A pixel form: twips in the file, pixels at run time; lines written in pixels.
      {"frmPaint.frm", "txtNote", -1, "Left", "80"},
      {"frmPaint.frm", "txtNote", -1, "Width", "180"},
      {"frmPaint.frm", "linDivider", -1, "container", "picTools"},
      {"frmPaint.frm", "linDivider", -1, "Y2", "300"},
      {"frmPaint.frm", "linBase", -1, "X2", "380"},
      {"frmPaint.frm", "shpFrame", -1, "Height", "100"},
      {"frmPaint.frm", "lblHint", -1, "Caption", "Click && drag to draw"},
      // Saved at 120 dpi: 12 twips to the pixel there, 15 here.
      {"frmLogin120.frm", "txtUser", -1, "Left", "88"},
      {"frmLogin120.frm", "linSep", -1, "X2", "248"},
      // User scales with fractions.
      {"frmChart.frm", "linAxisX", -1, "X2", "4300.857"},
      {"frmChart.frm", "linAxisY", -1, "Y2", "105.5"},
      {"frmChart.frm", "lblSeries", 1, "Top", "660"},  // a frame's units are twips
      {"frmChart.frm", "lblTitle", -1, "Caption", "Quarterly \"Sales\" && Costs"},
      {"frmAbout.frm", "Line1", 0, "X1", "98.6"},
      {"frmAbout.frm", "cmdOK", -1, "Left", "3986.2744"},
      // Code pages from the fonts' Charset; decimal commas.
      {"frmKlient.frm", "cmdSave", -1, "Caption", "&Сохранить"},
      {"frmKlient.frm", "txtFio", -1, "Text", "Иванов Иван"},
      {"frmKlient.frm", "lblNote", -1, "Caption", "Поля, отмеченные \"*\", обязательны"},
      {"frmKlient.frm", "lblFio", -1, "FontSize", "9.75"},
      {"frmKlient.frm", "lblFio", -1, "FontBold", "True"},
      {"frmKunde.frm", "lblName", -1, "Caption", "Straße && Nr.:"},
      {"frmKunde.frm", "lblPreis", -1, "Caption", "Preis (€):"},
      {"frmKunde.frm", "txtName", -1, "Text", "Müller & Söhne"},
      // A project's own control: no Object line, its own properties kept.
      {"frmKunde.frm", "btnOk", -1, "class", "Project1.ctlButton"},
      {"frmKunde.frm", "btnOk", -1, "Width", "1335"},
      {"frmLegacy.frm", "ctlBar", -1, "class", "UserCtls.ctlToolbar"},
      {"frmLegacy.frm", "txtLog", -1, "FontSize", "9.75"},
      {"frmLegacy.frm", "prgLoad", -1, "Width", "4215"},
      // Containers three deep.
      {"frmSetup.frm", "txtPort", -1, "container", "picPort"},
      {"frmSetup.frm", "picPort", -1, "container", "fraServer"},
      {"frmSetup.frm", "fraServer", -1, "container", "fraOuter"},
      {"frmSetup.frm", "txtPort", -1, "Text", "1433"},
      {"frmSetup.frm", "cmdStep", 0, "Left", "4080"},
      {"frmSplash.frm", "lblProduct", -1, "FontSize", "24"},
      {"mdiMain.frm", "cmdBar", 1, "container", "picToolbar"},
      {"mdiMain.frm", "picToolbar", -1, "Align", "1"},
      {"mdiMain.frm", "mnuWindowArrange", 2, "Caption", "Tile &Vertical"},
      {"frmOrders.frm", "grdLines", -1, "Cols", "4"},
      {"frmOrders.frm", "grdOrders", -1, "Width", "8775"},
      {"frmBrowse.frm", "imlSmall", -1, "Width", "<none>"},
      {"frmInvoice.frm", "txtTotal", -1, "Tag", "ex_height"},
      // Central European text; a Western font inside it; an array parked in reverse order.
      {"frmKontakt.frm", "txtImie", -1, "Text", "Łukasz Żółw"},
      {"frmKontakt.frm", "lblImie", -1, "Caption", "Imię:"},
      {"frmKontakt.frm", "lblCafe", -1, "Caption", "Café René"},
      {"frmKontakt.frm", "txtTel", 0, "Left", "-74760"},
      {"frmKontakt.frm", "txtTel", 1, "container", "tabDane"},
      // A project's container control holding controls of other libraries; fonts where given.
      {"frmPanels.frm", "sckClient", -1, "Width", "<none>"},
      {"frmPanels.frm", "updDays", -1, "container", "pnlLeft"},
      {"frmPanels.frm", "dtpFrom", -1, "Left", "120"},
      {"frmPanels.frm", "rtfView", -1, "FontSize", "9.75"},
      {"frmPanels.frm", "drvPick", -1, "FontSize", "8.25"},
      {"frmPanels.frm", "hsbZoom", -1, "FontSize", "<none>"},
      {"frmPanels.frm", "tbrTools", -1, "Width", "7800"},
  };
  // Rows of the same file share one built form, so each file is built once however its rows are
  // spread over the table. This works because the checks read the form and do not change it.
  std::map<std::string, std::unique_ptr<Built>> built;
  for (const SpotCheck& check : checks) {
    SCOPED_TRACE(std::string(check.file) + " " + check.control + " " + check.member);
    // For a file not met before, operator[] inserts a null pointer, and the next line fills it in
    // through the reference.
    auto& b = built[check.file];
    if (!b) b = Build(check.file);
    ASSERT_TRUE(b->built.form);
    // An index of -1 becomes nullopt, which asks for a control outside an array. Index 0 is a real
    // array element, as in the optColor(0) row, so it cannot serve as the marker.
    auto control = b->built.form->FindControl(
        check.control, check.index < 0 ? std::nullopt : std::optional<int>(check.index));
    ASSERT_TRUE(control);
    const std::string_view member = check.member;
    std::string actual;
    if (member == "class") {
      // Class names are kept beside the form in a map keyed by the control's address. A control
      // missing from it makes at() throw, which gtest reports as a failure of this test.
      actual = b->built.class_names.at(control.get());
    } else if (member == "container") {
      // A null container reads as the empty string, which is what the mnuEditInsertTime row
      // expects.
      actual = control->container() ? control->container()->DisplayName() : "";
    } else {
      actual = Text(*control, member);
    }
    EXPECT_EQ(actual, check.expected);
  }
}

std::vector<std::string> Names(sim::Form& form) {
  std::vector<std::string> names;
  for (const auto& control : form.SimControls()) names.push_back(control->DisplayName());
  return names;
}

TEST(FrmRealistic, ControlArraysKeepTheFileOrder) {
  auto options = Build("frmOptions.frm");
  auto names = Names(*options->built.form);
  // The file holds the array as 2, 0, 1. The three names must follow each other in that order;
  // sorting by index anywhere between reader and form would break this.
  const auto at = std::find(names.begin(), names.end(), "optColor(2)");
  ASSERT_NE(at, names.end());
  ASSERT_LE(at + 3, names.end());
  EXPECT_EQ(*(at + 1), "optColor(0)");
  EXPECT_EQ(*(at + 2), "optColor(1)");
  auto about = Build("frmAbout.frm");
  // Reassigning names invalidates the iterator found above, so it must not be used past this
  // point.
  names = Names(*about->built.form);
  EXPECT_LT(std::find(names.begin(), names.end(), "Line1(1)"),
            std::find(names.begin(), names.end(), "Line1(0)"));
}

TEST(FrmRealistic, FormCaptionsInTheirCodePages) {
  // The pairs form an initializer list, so all of them must have the same type: two string
  // literals each.
  for (const auto& [file, caption] : {std::pair{"frmKlient.frm", "Карточка клиента"},
                                      std::pair{"frmKunde.frm", "Kundenübersicht – Größe ändern"},
                                      std::pair{"frmKontakt.frm", "Kontakt – zażółć gęślą jaźń"},
                                      std::pair{"frmMain.frm", "Notepad Plus - [Untitled]"}}) {
    SCOPED_TRACE(file);
    auto b = Build(file);
    ASSERT_TRUE(b->built.form);
    EXPECT_EQ(b->built.form->Peek("Caption")->ToText().value(), caption);
  }
  // Comments in the writer's language are read in its code page too.
  auto b = Build("frmKontakt.frm");
  EXPECT_EQ(b->document.form.FindGroup("Font")->Find("Italic")->value.comment, "Fałsz");
}

TEST(FrmRealistic, HeaderLinesOfEveryShape) {
  auto b = Build("frmLegacy.frm");
  const auto& objects = b->document.objects;
  ASSERT_EQ(objects.size(), 2u);  // the Reference line is not a control library
  // The library reference is kept as one string, with GUID, version and trailing number not split
  // up.
  EXPECT_EQ(objects[0].library, "*\\G{6B7E6392-850A-101B-AFC0-4210102A8DA7}#1.3#0");
  EXPECT_EQ(objects[0].file, "COMCTL32.OCX");
  EXPECT_EQ(objects[1].library, "*\\AUserCtls.vbp");
  // A line without a file part is accepted and leaves the file empty. The reverse, a file without
  // a library, is refused at the end of this test.
  EXPECT_EQ(objects[1].file, "");
  // Bare, as project files write them.
  auto bare = ParseDocument(
      "VERSION 5.00\r\nObject = *\\G{F9043C88-F6F2-101A-A3C9-08002B2F49FB}#1.2#0; COMDLG32.OCX\r\n"
      "Begin VB.Form F\r\nEnd\r\n",
      "F.frm");
  ASSERT_TRUE(bare) << bare.error().Message();
  ASSERT_EQ(bare->objects.size(), 1u);
  EXPECT_EQ(bare->objects[0].library, "*\\G{F9043C88-F6F2-101A-A3C9-08002B2F49FB}#1.2#0");
  EXPECT_EQ(bare->objects[0].file, "COMDLG32.OCX");
  auto broken =
      ParseDocument("VERSION 5.00\r\nObject = ; \"X.OCX\"\r\nBegin VB.Form F\r\nEnd\r\n", "F.frm");
  ASSERT_FALSE(broken);
  // The message names the second line of the text and repeats the whole offending line, quotes
  // included, so changes to the wording show up here.
  EXPECT_EQ(broken.error().Message(), "F.frm:2: malformed 'Object' line: 'Object = ; \"X.OCX\"'");
}

TEST(FrmRealistic, NestedGroupsAsTheCommonControlsWriteThem) {
  auto main = Build("frmMain.frm");
  // Points into main's document, so main has to stay alive while the groups are examined. The
  // search covers direct children of the form and does not descend into containers.
  const Block* images = nullptr;
  for (const Block& child : main->document.form.children) {
    if (child.name == "imlToolbar") images = &child;
  }
  ASSERT_NE(images, nullptr);
  const PropertyGroup* list = images->FindGroup("Images");
  ASSERT_NE(list, nullptr);
  // The count is asserted before groups[1] is read; indexing a shorter vector would be undefined
  // behaviour.
  ASSERT_EQ(list->groups.size(), 3u);
  EXPECT_EQ(list->groups[1].name, "ListImage2");
  EXPECT_EQ(list->groups[1].guid, "{2C247F27-8591-11D1-B16A-00C0F0283628}");
  EXPECT_EQ(list->groups[1].Find("Picture")->value.offset, 0x894u);

  auto orders = Build("frmOrders.frm");
  auto grid = orders->built.form->FindControl("grdOrders");
  ASSERT_TRUE(grid);
  auto columns = grid->Peek("Columns");
  ASSERT_TRUE(columns && columns->AsObject());
  EXPECT_EQ((*columns->AsObject())->Get("Count")->ToLong().value(), 3);

  // List view headers, directly in the block or inside a ColumnHeaders group.
  for (const auto& [file, name, count, first_width] :
       {std::tuple{"frmBrowse.frm", "lvwFiles", 3, 2540.0},
        std::tuple{"frmKunde.frm", "lvwOrte", 2, 3000.0}}) {
    SCOPED_TRACE(file);
    auto b = Build(file);
    auto view = b->built.form->FindControl(name);
    ASSERT_TRUE(view);
    auto headers = view->Peek("ColumnHeaders");
    ASSERT_TRUE(headers && headers->AsObject());
    const host::ObjectPtr& collection = *headers->AsObject();
    EXPECT_EQ(collection->Get("Count")->ToLong().value(), count);
    // Index 0 asks this collection for its first header, the one whose width is in first_width.
    // Call takes its arguments as a span, so the value needs a named variable to point at.
    const host::Variant first(std::int32_t{0});
    auto item = collection->Call("Item", std::span(&first, 1));
    ASSERT_TRUE(item && item->AsObject());
    EXPECT_EQ((*item->AsObject())->Get("Width")->ToDouble().value(), first_width);
  }
}

TEST(FrmRealistic, PixelSizeOfTheSavingMachine) {
  EXPECT_EQ(TwipsPerPixelOf(Build("frmLogin120.frm")->document), 12.0f);
  EXPECT_EQ(TwipsPerPixelOf(Build("frmPaint.frm")->document), 15.0f);
  // No answer is a valid result, distinct from 15: it leaves the choice of a default to the
  // caller, and Build makes that choice.
  EXPECT_EQ(TwipsPerPixelOf(Build("frmMain.frm")->document), std::nullopt);
}

// The about-box template sits at 2340, 1935 in the layout view: a place, not a frame.
TEST(FrmRealistic, PlacedInTheLayoutViewTheFrameIsTheBorderStyles) {
  // Gives the outer width and height of a form built from text with the default options. It uses
  // EXPECT because a lambda that returns a value cannot contain ASSERT.
  const auto outer = [](std::string_view text) {
    sim::Runtime runtime;
    auto document = ParseDocument(text, "x.frm");
    EXPECT_TRUE(document);
    auto built = BuildForm(*document, runtime, "x.frm");
    EXPECT_TRUE(built);
    return std::pair{built->form->Peek("Width")->ToDouble().value(),
                     built->form->Peek("Height")->ToDouble().value()};
  };
  const std::string about = Bytes(kRealistic / "frmAbout.frm");
  std::string unplaced;
  std::istringstream lines(about);
  for (std::string line; std::getline(lines, line);) {
    // The prefix has exactly three spaces, the indentation of the form's own properties, so deeper
    // lines would be kept. getline removes just the "\n"; the "\r" stays in the line, so the copy
    // still has its CRLF line ends.
    if (!line.starts_with("   ClientLeft") && !line.starts_with("   ClientTop"))
      unplaced += line + "\n";
  }
  const auto placed = outer(about);
  // Removing the position must not change the outer size, which shows that it was not taken for a
  // frame.
  EXPECT_EQ(placed, outer(unplaced));
  // If the 2340 of ClientLeft were taken as the frame on both sides, the width would be 5730 +
  // 4680 = 10410, far above the limit of 6330.
  EXPECT_LT(placed.first, 5730 + 2 * 300);
  // At the designer's own corner the file's offsets are the frame: 60 at the sides, 345 on top.
  const auto at_corner = outer(Bytes(kRealistic / "frmChart.frm"));
  // The outer size is 4920 by 4005: 60 twips at each side, 345 on top and another 60 at the
  // bottom.
  EXPECT_EQ(at_corner, (std::pair{4800.0 + 120, 3600.0 + 345 + 60}));
}

TEST(FrmRealistic, MorphelBlockBecomesTheBag) {
  auto b = Build("frmInvoice.frm");
  ASSERT_TRUE(b->built.morphel_bag);
  // The expected values are made from std::int32_t so that they are Variants holding 32-bit
  // integers, not doubles or text.
  EXPECT_EQ(*b->built.morphel_bag->Find("FormScaleWidthDT"), host::Variant(std::int32_t{6000}));
  EXPECT_EQ(*b->built.morphel_bag->Find("ScreenWidthDT"), host::Variant(std::int32_t{1024}));
}

// Damaged copies of realistic files: one line naming the file and the line, never a crash.
TEST(FrmRealistic, DamagedFilesGiveOneLineWithTheLine) {
  const std::string setup = Bytes(kRealistic / "frmSetup.frm");
  const std::string splash = Bytes(kRealistic / "frmSplash.frm");
  const auto without_last_end = [&] {
    std::string text = setup;
    // Erases the five characters of "\r\nEnd" and leaves the line break before "Attribute", so the
    // attributes still start on a line of their own.
    text.erase(text.find("\r\nEnd\r\nAttribute"), 5);
    return text;
  };
  const auto without_ends = [&] {
    std::string text;
    std::istringstream lines(splash);
    for (std::string line; std::getline(lines, line);) {
      if (!line.starts_with("End")) text += line + "\n";
    }
    return text;
  };
  // The explicit length keeps the embedded NUL bytes, at the first of which a plain literal would
  // end. The 13 bytes are the twelve written ones and the literal's own terminator. The text does
  // not start with VERSION either, yet the NUL error is the one expected.
  std::string binary("lt\0\0\x28\0\0\0BM\xff\xfe", 13);
  const struct {
    const char* what;
    // A std::string, not a const char*, so that the NUL bytes of the data file case reach the
    // parser with the full length.
    std::string bytes;
    std::string message;
  } cases[] = {
      {"empty", "", "x.frm: not a form file: it does not start with 'VERSION'"},
      {"cut in a group", setup.substr(0, setup.find("End\r\n      Begin VB.Frame fraAuth")),
       "x.frm:19: 'Begin VB.Frame fraServer' has no 'End'"},
      {"cut in a string", setup.substr(0, setup.find("\"localhost\"") + 4),
       "x.frm:58: string not closed in property 'Text'"},
      {"last End lost", without_last_end(), "x.frm:2: 'Begin VB.Form frmSetup' has no 'End'"},
      {"every End lost", without_ends(), "x.frm:2: 'Begin VB.Form frmSplash' has no 'End'"},
      {"a data file", binary, "x.frm:1: NUL byte: this is not a text form file"},
      {"garbage after the header", "VERSION 5.00\r\nBegin VB.Form F\r\n\x93\xff\x01 \xfe\r\n",
       "x.frm:3: expected 'Name = value', found '\xE2\x80\x9C\xC3\xBF\x01 \xC3\xBE'"},
  };
  // Messages are compared in full, line number included, so edits to frmSetup.frm that move lines
  // shift the expected 19 and 58. The garbage case also fixes the encoding: byte 0x93 of the file
  // appears in the message as a UTF-8 curly quote.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto document = ParseDocument(c.bytes, "x.frm");
    ASSERT_FALSE(document);
    EXPECT_EQ(document.error().Message(), c.message);
    EXPECT_EQ(document.error().Message().find('\n'), std::string::npos);
  }
}

// Every cut of a realistic file is read to an answer: a one-line error, or the whole form (a cut
// that reads ends past the form's last End, so nothing of the form may be missing).
TEST(FrmRealistic, EveryPrefixOfAFileEndsInAnAnswer) {
  const std::string text = Bytes(kRealistic / "frmOptions.frm");
  sim::Runtime whole_runtime;
  const auto whole_document = ParseDocument(text, "x.frm");
  ASSERT_TRUE(whole_document);
  const auto whole = BuildForm(*whole_document, whole_runtime, "x.frm");
  ASSERT_TRUE(whole);
  const std::size_t controls = whole->form->Controls().size();
  ASSERT_GT(controls, 10u);
  int forms = 0;
  for (std::size_t size = 0; size <= text.size(); size += 7) {
    auto document = ParseDocument(std::string_view(text).substr(0, size), "x.frm");
    if (!document) {
      EXPECT_EQ(document.error().Message().find('\n'), std::string::npos) << size;
      continue;
    }
    sim::Runtime runtime;
    auto built = BuildForm(*document, runtime, "x.frm");
    ASSERT_TRUE(built) << size << ": " << built.error().Message();
    EXPECT_EQ(built->form->name(), "frmOptions") << size;
    EXPECT_EQ(built->form->Controls().size(), controls) << size;
    ++forms;
  }
  EXPECT_GT(forms, 0);
}

}  // namespace
}  // namespace morphel::frm
