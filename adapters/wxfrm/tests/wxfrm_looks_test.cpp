// What form files look like as wx windows: the designer's fonts drawn by their stand-ins, the
// pictures of the .frx on forms, boxes, images and buttons, colours and text alignment.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/fontenum.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/settings.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/xrc/xmlres.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "../src/layout.h"
#include "../src/looks.h"
#include "form_files.h"
#include "frx_corpus.h"
#include "morphel/frm/designer_looks.h"
#include "morphel/frm/model_builder.h"
#include "morphel/frm/reader.h"
#include "morphel/wxfrm/window.h"
#include "morphel/wxfrm/xrc_file.h"

namespace morphel::wxfrm {
namespace {

namespace fs = std::filesystem;

using test_forms::Forms;
using test_forms::ModelOf;
using test_forms::Named;

// Returns an owned copy, because utf8_str() may hand back a temporary buffer. As a std::string the
// text also compares directly with literals and model strings, and gtest prints it readably when a
// check fails.
std::string Utf8(const wxString& text) {
  return std::string(text.utf8_str());
}

// A failed build becomes an exception, so gtest fails the calling test with the builder's own
// message. The std::move is needed because the Window sits inside the local result: returning
// *window alone would ask for a copy.
Window Built(const fs::path& path) {
  WindowOptions options;
  options.attach = false;
  auto window = BuildWindow(path, options);
  if (!window) throw std::runtime_error(window.error());
  return std::move(*window);
}

// A folder of this process's own, removed with it.
struct Folder {
  // The process id keeps test programs that run at the same time apart. Inside one process the
  // path is the same for each Folder, so a test must hold only one at a time: the first to go out
  // of scope deletes the directory for both.
  fs::path path = fs::temp_directory_path() / ("morphel_wxlooks_" + std::to_string(::getpid()));
  Folder() { fs::create_directories(path); }
  ~Folder() { fs::remove_all(path); }
};

// The designer's points, or fewer where the stand-in is drawn narrower (wx has no stretch).
bool FontIs(const wxFont& font, const frm::FontModel& want) {
  // The fractional size is read because designer sizes such as 8.25 are not whole points, and the
  // whole-point getter would lose the difference.
  const double points = font.GetFractionalPointSize();
  const frm::DesignerFamily* family = frm::FindDesignerFamily(want.name);
  // Only a family with a positive letter_ems may come out smaller, and then by no more than half.
  // For a wanted size of 8.25, such a family passes from 4.125 up, while others must lie within
  // 0.01 of 8.25.
  const bool narrowed = family != nullptr && family->letter_ems > 0;
  const bool size = std::abs(points - want.size) < 0.01 ||
                    (narrowed && points < want.size && points >= want.size / 2);
  // Weights are compared by threshold, so a face heavier than bold still counts as bold and a
  // semibold one does not.
  return size && (font.GetWeight() >= wxFONTWEIGHT_BOLD) == want.bold &&
         (font.GetStyle() == wxFONTSTYLE_ITALIC) == want.italic &&
         font.GetUnderlined() == want.underline && font.GetStrikethrough() == want.strikethrough;
}

TEST(WxFormLooks, EveryControlHasItsFontInTheDesignersStandIn) {
  for (const fs::path& path : Forms()) {
    SCOPED_TRACE(path.string());
    const frm::FormModel model = ModelOf(path);
    WindowOptions options;
    options.attach = false;
    auto window = BuildWindow(model, options);
    ASSERT_TRUE(window.has_value()) << window.error();
    const auto named = Named(window->frame());
    // The layout is computed again to learn which items the window should hold, and each item
    // leads back to its control through an index into model.controls. 15 twips per pixel is 1440 /
    // 96, the scale of a 96 dpi screen.
    for (const Item& item : LayOut(model, 15).items) {
      const frm::FontModel& want = model.controls[item.control].font;
      const auto [first, last] = named.equal_range(item.name);
      ASSERT_NE(first, last) << item.name;
      // The members of a control array are windows of one name, and nothing here tells which
      // window belongs to which member. The search therefore accepts a window of that name whose
      // font fits this control.
      const auto match = std::find_if(
          first, last, [&](const auto& entry) { return FontIs(entry.second->GetFont(), want); });
      ASSERT_NE(match, last) << item.name << ": " << want.name << " " << want.size;
      // Drawn by an installed face: the family itself, a stand-in of its row, or Arial's.
      const std::string face = Utf8(match->second->GetFont().GetFaceName());
      EXPECT_TRUE(wxFontEnumerator::IsValidFacename(face)) << item.name << ": " << face;
      std::vector<std::string_view> allowed{want.name, frm::kUnknownStandIn};
      if (const frm::DesignerFamily* family = frm::FindDesignerFamily(want.name)) {
        allowed = frm::SplitNames(family->stand_ins);
        allowed.push_back(want.name);
      }
      EXPECT_NE(std::find(allowed.begin(), allowed.end(), face), allowed.end())
          << item.name << ": " << want.name << " drawn by " << face;
    }
  }
}

// Checks the mapping from designer family to installed face twice: through FaceOf alone, then
// through FontOf, which makes a real wxFont that wx could still resolve to something else.
TEST(WxFormLooks, FamiliesAreDrawnByTheirStandIns) {
  struct Case {
    const char* designer;
    const char* face;
  };
  // The first two rows differ only in letter case, so the lookup has to ignore it. "Zapfino Extra
  // Wide" stands for a family nobody has installed and must end at the same face as Arial, while
  // "DejaVu Serif" must be drawn by itself.
  const Case cases[] = {
      {"MS Sans Serif", "Liberation Sans"},
      {"ms sans serif", "Liberation Sans"},
      {"Arial", "Liberation Sans"},
      {"Times New Roman", "Liberation Serif"},
      {"Courier New", "Liberation Mono"},
      {"Verdana", "DejaVu Sans"},
      {"Calibri", "Carlito"},
      {"Zapfino Extra Wide", "Liberation Sans"},
      {"DejaVu Serif", "DejaVu Serif"},
      {"MS PGothic", "IPAPGothic"},
  };
  for (const Case& c : cases) {
    // A row is skipped when its expected face is missing, since wx could not pick it. On a system
    // with few fonts the test therefore passes with fewer rows checked.
    if (!wxFontEnumerator::IsValidFacename(c.face)) continue;  // fonts-* not installed here
    EXPECT_EQ(FaceOf(c.designer), c.face) << c.designer;
    EXPECT_EQ(Utf8(FontOf({.name = c.designer, .size = 9, .bold = true}).GetFaceName()), c.face);
  }
}

// Builds the corpus form and tells its pictures apart mainly by size: 2x2, 1x1 and 16x16 pixels.
// The corpus has to be on disk before the build, because the form file refers to picture data kept
// in a file beside it.
TEST(WxFormLooks, PicturesShowOnFormsBoxesImagesAndButtons) {
  const Folder folder;
  frx_corpus::WriteCorpus(folder.path);
  Window window = Built(folder.path / "Pictures.frm");
  wxFrame* frame = window.frame();
  ASSERT_EQ(frame->GetIcons().GetIconCount(), 1u);
  EXPECT_EQ(frame->GetIcons().GetIconByIndex(0).GetWidth(), 16);
  const auto named = Named(frame);
  // Gives null for an unknown name, so each name is asserted before its window is dereferenced.
  // Where the result goes through dynamic_cast, a missing window and one of the wrong class both
  // end as null and fail the same assertion.
  const auto find = [&](const char* name) {
    const auto it = named.find(name);
    return it != named.end() ? it->second : nullptr;
  };
  ASSERT_NE(find("Pictures_client"), nullptr);
  EXPECT_EQ(BackgroundOf(*find("Pictures_client")).GetSize(), wxSize(2, 2));
  ASSERT_NE(find("Picture1"), nullptr);
  EXPECT_EQ(BackgroundOf(*find("Picture1")).GetSize(), wxSize(1, 1));
  // A picture box's border is sunken unless the file says none; an image has none by default.
  EXPECT_EQ(find("Picture1")->GetBorder(), wxBORDER_SUNKEN);
  // Stretched to the control; at its own size.
  ASSERT_NE(find("Image1"), nullptr);
  EXPECT_EQ(BackgroundOf(*find("Image1")).GetSize(), find("Image1")->GetSize());
  ASSERT_NE(find("Image2"), nullptr);
  EXPECT_NE(find("Image2")->GetBorder(), wxBORDER_SIMPLE);
  const wxImage plain = BackgroundOf(*find("Image2")).ConvertToImage();
  // The size is asserted before pixel (0, 0) is read, because reading a pixel of an invalid or
  // empty image is an error in wx.
  ASSERT_EQ(plain.GetSize(), wxSize(2, 2));
  EXPECT_EQ(wxColour(plain.GetRed(0, 0), plain.GetGreen(0, 0), plain.GetBlue(0, 0)),
            wxColour(255, 0, 0));
  // A metafile, and a picture cleared in the designer, stay empty.
  for (const char* name : {"Image3", "Image4", "List1"}) {
    ASSERT_NE(find(name), nullptr) << name;
    EXPECT_FALSE(BackgroundOf(*find(name)).IsOk()) << name;
  }
  auto* command = dynamic_cast<wxButton*>(find("Command1"));
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->GetBitmap().GetSize(), wxSize(2, 2));
  EXPECT_EQ(command->GetBitmapPressed().GetSize(), wxSize(1, 1));
  // Graphical check and option boxes are toggle buttons that show their pictures.
  auto* check = dynamic_cast<wxToggleButton*>(find("Check1"));
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(check->GetBitmap().GetSize(), wxSize(16, 16));
  auto* option = dynamic_cast<wxToggleButton*>(find("Option1"));
  ASSERT_NE(option, nullptr);
  EXPECT_EQ(option->GetBitmap().GetSize(), wxSize(2, 2));
  // MousePointer 99 with a cursor: its own; the others keep the default.
  ASSERT_NE(find("Option1"), nullptr);
  EXPECT_TRUE(find("Option1")->GetCursor().IsOk());
  // A window on which no cursor was set reports an invalid one, which is how the default shows
  // here.
  EXPECT_FALSE(command->GetCursor().IsOk());
}

// Writes a small form with explicit colours and alignments beside a text box that has neither,
// then compares the built windows with what the file says. The plain text box shows that the
// alignment flags come from the property and are not set on all text boxes.
TEST(WxFormLooks, ColoursAndAlignmentComeFromTheFile) {
  const Folder folder;
  const fs::path path = folder.path / "Looks.frm";
  std::ofstream(path, std::ios::binary) << "VERSION 5.00\n"
                                           "Begin VB.Form Looks\n"
                                           "   BackColor       =   &H00008000&\n"
                                           "   ClientHeight    =   3000\n"
                                           "   ClientWidth     =   4000\n"
                                           "   Begin VB.TextBox txtRight\n"
                                           "      Alignment       =   1  'Right Justify\n"
                                           "      ForeColor       =   &H000000FF&\n"
                                           "      BackColor       =   &H80000018&\n"
                                           "      Height          =   300\n"
                                           "      Left            =   120\n"
                                           "      Top             =   120\n"
                                           "      Width           =   1200\n"
                                           "   End\n"
                                           "   Begin VB.Label lblCentred\n"
                                           "      Alignment       =   2  'Center\n"
                                           "      Caption         =   \"Centre\"\n"
                                           "      ForeColor       =   &H00FF0000&\n"
                                           "      Height          =   300\n"
                                           "      Left            =   120\n"
                                           "      Top             =   600\n"
                                           "      Width           =   1200\n"
                                           "   End\n"
                                           "   Begin VB.CheckBox chkLeft\n"
                                           "      Alignment       =   1  'Right Justify\n"
                                           "      Caption         =   \"Box on the right\"\n"
                                           "      ForeColor       =   &H7FFFFFFF&\n"
                                           "      Height          =   300\n"
                                           "      Left            =   120\n"
                                           "      Top             =   1080\n"
                                           "      Width           =   1800\n"
                                           "   End\n"
                                           "   Begin VB.TextBox txtPlain\n"
                                           "      Height          =   300\n"
                                           "      Left            =   120\n"
                                           "      Top             =   1560\n"
                                           "      Width           =   1200\n"
                                           "   End\n"
                                           "End\n";
  Window window = Built(path);
  const auto named = Named(window.frame());
  // Falls back to the frame instead of null: the failure is already recorded by EXPECT_NE, and the
  // chained calls below can go on without a crash.
  const auto find = [&](const char* name) {
    const auto it = named.find(name);
    EXPECT_NE(it, named.end()) << name;
    return it != named.end() ? it->second : window.frame();
  };
  // Form files keep a colour as blue, green, red from high byte to low. &H00008000& is therefore
  // green 0x80, &H000000FF& on txtRight is pure red and &H00FF0000& on lblCentred is pure blue.
  EXPECT_EQ(find("Looks_client")->GetBackgroundColour(), wxColour(0, 0x80, 0));
  EXPECT_EQ(find("txtRight")->GetForegroundColour(), wxColour(255, 0, 0));
  // The top bit of &H80000018& marks a system colour and the low byte is its number: 0x18 is 24,
  // the tooltip background, which wx calls INFOBK. Comparing with wxSystemSettings keeps the check
  // independent of the desktop theme.
  EXPECT_EQ(find("txtRight")->GetBackgroundColour(),
            wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK));
  EXPECT_TRUE(find("txtRight")->HasFlag(wxTE_RIGHT));
  EXPECT_FALSE(find("txtPlain")->HasFlag(wxTE_RIGHT) || find("txtPlain")->HasFlag(wxTE_CENTRE));
  EXPECT_EQ(find("lblCentred")->GetForegroundColour(), wxColour(0, 0, 255));
  EXPECT_TRUE(find("lblCentred")->HasFlag(wxALIGN_CENTRE_HORIZONTAL));
  EXPECT_TRUE(find("chkLeft")->HasFlag(wxALIGN_RIGHT));
  // A colour that is neither the file's own nor the system's leaves the theme's.
  const wxCheckBox fresh(window.frame(), wxID_ANY, "x");
  // chkLeft's &H7FFFFFFF& is such a colour, and a newly made check box shows what the theme gives
  // without it. That box lives on the stack and is declared after the window, so it is destroyed
  // first and takes itself off its parent's list of children.
  EXPECT_EQ(find("chkLeft")->GetForegroundColour(), fresh.GetForegroundColour());
}

// Graphical boxes as the designer draws them: pressed in while on, DownPicture then; the option
// boxes of one container are one group, the check boxes each their own.
TEST(WxFormLooks, GraphicalCheckAndOptionBoxesShowTheirPicturesAndKeepTheirValues) {
  using frx_corpus::Line;
  using frx_corpus::Ref;
  const Folder folder;
  frx_corpus::FrxWriter x;
  // The three pictures differ in size, 2x2, 1x1 and 16x16, so the size of the bitmap a button
  // shows is enough to tell which picture it is. The writer collects their bytes, which are saved
  // as Boxes.frx further down, before the form is built.
  const auto up = x.Picture(frx_corpus::Bmp2x2());
  const auto down = x.Picture(frx_corpus::Gif1x1());
  const auto icon = x.Picture(frx_corpus::Ico16());
  const std::string f = "Boxes.frx";
  // Makes the form text of one graphical box. The caller's `more` lines, already formatted, go in
  // between Left and Style; they carry the pictures and the value, and an empty string gives a box
  // with neither.
  const auto box = [&](const char* cls, const char* name, int top, std::string more) {
    return "   Begin " + std::string(cls) + " " + name + "\n" +
           Line("Caption", "\"" + std::string(name) + "\"") + Line("Height", "600") +
           Line("Left", "120") + more + Line("Style", "1  'Graphical") +
           Line("Top", std::to_string(top)) + Line("Width", "1800") + "   End\n";
  };
  std::string frm =
      "VERSION 5.00\nBegin VB.Form Boxes\n   ClientHeight    =   4800\n"
      "   ClientWidth     =   6000\n";
  frm += box("VB.CheckBox", "chkOn", 120,
             Line("DownPicture", Ref(f, down)) + Line("Picture", Ref(f, up)) +
                 Line("Value", "1  'Checked"));
  frm += box("VB.CheckBox", "chkOff", 840,
             Line("DownPicture", Ref(f, down)) + Line("Picture", Ref(f, up)));
  frm += box("VB.CheckBox", "chkPlain", 1560, "");
  frm += box(
      "VB.OptionButton", "optA", 2280,
      Line("DownPicture", Ref(f, down)) + Line("Picture", Ref(f, up)) + Line("Value", "-1  'True"));
  frm += box("VB.OptionButton", "optB", 3000, Line("Picture", Ref(f, icon)));
  // The frame is a second container: optC is written before the frame's End and so lies inside it.
  // That lets optA and optC both start on, which one shared group would not allow.
  frm +=
      "   Begin VB.Frame fraOther\n      Caption = \"Other\"\n      Height = 1200\n"
      "      Left = 3000\n      Top = 120\n      Width = 2800\n";
  frm += box("VB.OptionButton", "optC", 240,
             Line("Picture", Ref(f, icon)) + Line("Value", "-1  'True"));
  frm += "   End\nEnd\n";
  std::ofstream(folder.path / "Boxes.frm", std::ios::binary) << frm;
  std::ofstream(folder.path / f, std::ios::binary) << x.bytes();
  Window window = Built(folder.path / "Boxes.frm");
  const auto named = Named(window.frame());
  // Uses EXPECT rather than ASSERT because gtest's ASSERT macros return without a value and cannot
  // stand in a function that returns a pointer.
  const auto toggle = [&](const char* name) {
    const auto it = named.find(name);
    auto* found = it != named.end() ? dynamic_cast<wxToggleButton*>(it->second) : nullptr;
    EXPECT_NE(found, nullptr) << name;
    return found;
  };
  // Looks each box up once and stops if one is missing, because the lambdas below dereference the
  // result of toggle() without a check.
  for (const char* name : {"chkOn", "chkOff", "chkPlain", "optA", "optB", "optC"}) {
    if (toggle(name) == nullptr) return;
  }
  struct State {
    const char* name;
    bool on;
    wxSize picture;  // invalid: none
  };
  const auto expect = [&](std::initializer_list<State> states, const char* when) {
    for (const State& state : states) {
      wxToggleButton& t = *toggle(state.name);
      EXPECT_EQ(t.GetValue(), state.on) << when << ": " << state.name;
      const wxBitmap shown = t.GetBitmap();
      // wxDefaultSize is (-1, -1), which no real bitmap has, so it can stand for "no picture" in
      // the table of expected states.
      EXPECT_EQ(shown.IsOk() ? shown.GetSize() : wxDefaultSize, state.picture)
          << when << ": " << state.name;
    }
  };
  // chkOn and optA are on and show the 1x1 DownPicture, while chkOff is off and shows its 2x2
  // Picture. optC is on too but has no DownPicture, so it keeps its 16x16 Picture.
  expect({{"chkOn", true, {1, 1}},
          {"chkOff", false, {2, 2}},
          {"chkPlain", false, wxDefaultSize},
          {"optA", true, {1, 1}},
          {"optB", false, {16, 16}},
          {"optC", true, {16, 16}}},
         "as built");
  // A click as the user makes it: the button flips, then says so.
  const auto click = [&](const char* name) {
    wxToggleButton& t = *toggle(name);
    // SetValue changes the state without sending an event, so the event is made and processed by
    // hand afterwards. The qualified call runs wxToggleButton's own version even if the object's
    // class overrides it. The order matters: a handler that reads the button must find the new
    // value, as after a real click.
    t.wxToggleButton::SetValue(!t.GetValue());
    wxCommandEvent event(wxEVT_TOGGLEBUTTON, t.GetId());
    event.SetEventObject(&t);
    t.ProcessWindowEvent(event);
  };
  // Turning optB on must turn optA off, since both lie directly on the form, and must leave optC
  // in its frame alone. The two check boxes swap states independently of each other, each changing
  // to its other picture.
  click("optB");
  click("chkOn");
  click("chkOff");
  expect({{"chkOn", false, {2, 2}},
          {"chkOff", true, {1, 1}},
          {"optA", false, {2, 2}},
          {"optB", true, {16, 16}},
          {"optC", true, {16, 16}}},
         "after clicks");
  // Clicking the option that is on leaves it on.
  click("optB");
  // The simulated click has first flipped optB off, so the handler has to switch it on again. optA
  // staying off shows that the click did not move the choice.
  expect({{"optA", false, {2, 2}}, {"optB", true, {16, 16}}}, "clicked again");
}

// The frame an XRC file (and the pictures beside it) loads; null when it does not load.
wxFrame* LoadXrc(const fs::path& xrc, const std::string& text, const std::string& frame) {
  // The stream is a temporary that closes at the end of this statement, so the whole text is on
  // disk before Load opens the file.
  std::ofstream(xrc, std::ios::binary) << text;
  wxXmlResource::Get()->InitAllHandlers();
  wxInitAllImageHandlers();  // as an application that loads pictures does
  // The resource object is shared by the whole process and keeps what it has loaded. Callers
  // therefore destroy the frame and unload the same path when they are done, or the forms of
  // earlier rounds would stay registered.
  if (!wxXmlResource::Get()->Load(wxString::FromUTF8(xrc.string()))) return nullptr;
  return wxXmlResource::Get()->LoadFrame(nullptr, wxString::FromUTF8(frame));
}

// Builds each form twice, once directly and once by way of its XRC text, and compares the windows
// of equal name. The XRC is asked for without pictures, so no picture files have to be written for
// it to load.
TEST(WxFormLooks, XrcFilesCarryTheWindowsFontsColoursAndAlignment) {
  const Folder folder;
  // wx gives wxALIGN_RIGHT the same bit as wxTE_RIGHT, so this mask also covers right-aligned
  // labels and check boxes.
  const long alignments = wxTE_RIGHT | wxTE_CENTRE | wxALIGN_CENTRE_HORIZONTAL;
  for (const fs::path& path : Forms()) {
    SCOPED_TRACE(path.string());
    const frm::FormModel model = ModelOf(path);
    Window window = Built(path);
    const fs::path xrc = folder.path / (path.stem().string() + ".xrc");
    wxFrame* loaded = LoadXrc(xrc, XrcFile(model), model.name);
    ASSERT_NE(loaded, nullptr);
    const auto built = Named(window.frame());
    const auto read = Named(loaded);
    for (const auto& [name, from_file] : read) {
      // The frame itself is left out: the XRC puts the form's font and colours on the client panel
      // inside it, not on the frame.
      if (name == model.name) continue;
      const auto it = built.find(name);
      // A name has to mean exactly one built window, or the comparison could pair two different
      // members of an array. Pages the XRC names by number may have no built window of that name
      // at all.
      if (it == built.end() || built.count(name) != 1) continue;  // arrays, notebook pages
      const wxWindow& from_window = *it->second;
      const wxFont a = from_window.GetFont(), b = from_file->GetFont();
      EXPECT_EQ(Utf8(a.GetFaceName()), Utf8(b.GetFaceName())) << name;
      // The file keeps the designer's points; the window may draw a wider stand-in smaller.
      EXPECT_LE(a.GetFractionalPointSize(), b.GetFractionalPointSize() + 0.01) << name;
      EXPECT_GE(a.GetFractionalPointSize(), b.GetFractionalPointSize() / 2) << name;
      EXPECT_EQ(a.GetWeight(), b.GetWeight()) << name;
      EXPECT_EQ(a.GetStyle(), b.GetStyle()) << name;
      EXPECT_EQ(a.GetUnderlined(), b.GetUnderlined()) << name;
      // The colours the file gives; the defaults are the classes' own (a picture-less image is
      // a panel in the window, a static bitmap in the XRC file).
      const auto control = std::find_if(model.controls.begin(), model.controls.end(),
                                        [&](const auto& c) { return c.name == name; });
      // Windows such as the client panel are no controls of the model. Their fonts have been
      // compared by now, but there are no properties to look up for the colours.
      if (control == model.controls.end()) continue;
      if (control->Find("ForeColor") != nullptr) {
        EXPECT_EQ(Utf8(from_window.GetForegroundColour().GetAsString()),
                  Utf8(from_file->GetForegroundColour().GetAsString()))
            << name;
      }
      if (control->Find("BackColor") != nullptr) {
        EXPECT_EQ(Utf8(from_window.GetBackgroundColour().GetAsString()),
                  Utf8(from_file->GetBackgroundColour().GetAsString()))
            << name;
      }
      EXPECT_EQ(from_window.GetWindowStyleFlag() & alignments,
                from_file->GetWindowStyleFlag() & alignments)
          << name;
    }
    loaded->Destroy();
    wxXmlResource::Get()->Unload(wxString::FromUTF8(xrc.string()));
  }
}

// Follows the pictures from the writer to disk, into a loaded frame and through the command line
// tool. Names are the prefix, the owner's name, a suffix for the role and an extension from the
// format; the form's icon comes first, then its background, then the controls' pictures.
TEST(WxFormLooks, XrcFilesNameTheirPicturesAsFilesBesideThem) {
  const Folder folder;
  frx_corpus::WriteCorpus(folder.path);
  const frm::FormModel model = ModelOf(folder.path / "Pictures.frm");
  std::vector<XrcPicture> pictures;
  const std::string xrc = XrcFile(model, 96, "Pictures_", pictures);
  std::vector<std::string> names;
  // The files are saved beside the place where Pictures.xrc is written later, since the XRC names
  // them without a folder and the load below has to find them.
  for (const XrcPicture& picture : pictures) {
    names.push_back(picture.file_name);
    std::ofstream(folder.path / picture.file_name, std::ios::binary) << picture.bytes;
  }
  // A metafile and a cleared picture are left out.
  EXPECT_EQ(names, (std::vector<std::string>{
                       "Pictures_Pictures_icon.ico", "Pictures_Pictures_picture.bmp",
                       "Pictures_Picture1_picture.gif", "Pictures_Image1.jpg",
                       "Pictures_Image2.bmp", "Pictures_Command1.bmp", "Pictures_Command1_down.gif",
                       "Pictures_Check1.ico", "Pictures_Option1.bmp"}))
      << xrc;
  // The form's and the picture box's backgrounds have no place in XRC: a comment names them.
  std::vector<std::string> backgrounds;
  for (const XrcPicture& picture : pictures) {
    if (!picture.background_of.empty()) backgrounds.push_back(picture.background_of);
  }
  // Only pictures written as backgrounds carry their owner here. The icon and the pictures on
  // buttons and images have elements of their own in the XRC, so their field stays empty.
  EXPECT_EQ(backgrounds, (std::vector<std::string>{"Pictures", "Picture1"}));
  EXPECT_NE(xrc.find("<!-- Picture: Pictures_Picture1_picture.gif, drawn behind the controls; XRC "
                     "has no background picture -->"),
            std::string::npos);
  // A prefix with "--" (an output file's name) keeps the comment well formed.
  std::vector<XrcPicture> dashed;
  // The prefix goes into the file name unchanged, giving "a--b-Pictures_picture.bmp". Only the
  // text in the comment gets a space between the two hyphens, so the name shown there differs from
  // the real one.
  EXPECT_NE(XrcFile(model, 96, "a--b-", dashed).find("<!-- Picture: a- -b-Pictures_picture.bmp,"),
            std::string::npos);
  // Without pictures asked for, none is named.
  EXPECT_EQ(XrcFile(model).find("<bitmap>"), std::string::npos);

  // The members of a control array share a name, numbered from 2 on, past a control that was
  // given such a name of its own.
  std::ifstream form_file(folder.path / "Pictures.frm", std::ios::binary);
  // Cuts Image2's picture reference, from the quoted file name to the end of its line, out of the
  // corpus form. The array form can then use the Pictures.frx already in the folder instead of
  // needing picture data of its own.
  const std::string form_text((std::istreambuf_iterator<char>(form_file)), {});
  const auto image2 = form_text.find("Image2");
  const auto ref_start = form_text.find("\"Pictures.frx\":", image2);
  ASSERT_NE(ref_start, std::string::npos);
  const std::string ref = form_text.substr(ref_start, form_text.find('\n', ref_start) - ref_start);
  std::string array = "VERSION 5.00\nBegin VB.Form Array\n";
  // Each entry is a control name and its index. -1 means no Index line at all, which makes img_2 a
  // control of its own that happens to bear the name the second array member's file gets.
  for (const char* member : {"img 0", "img 1", "img_2 -1", "img 2"}) {
    const std::string text(member);
    const std::string name = text.substr(0, text.find(' '));
    const std::string index = text.substr(text.find(' ') + 1);
    array += " Begin VB.Image " + name + "\n" + (index == "-1" ? "" : "  Index = " + index + "\n") +
             "  Picture = " + ref + "\n End\n";
  }
  std::ofstream(folder.path / "Array.frm", std::ios::binary) << array << "End\n";
  std::vector<XrcPicture> numbered;
  (void)XrcFile(ModelOf(folder.path / "Array.frm"), 96, "", numbered);
  std::vector<std::string> numbered_names;
  for (const XrcPicture& picture : numbered) numbered_names.push_back(picture.file_name);
  // The first img takes img.bmp. The second finds that taken and gets img_2.bmp, after which
  // numbering for img goes on from 3. The control img_2 finds img_2.bmp taken and becomes
  // img_2_2.bmp. The last img starts at 3 and gets img_3.bmp without trying 2 again.
  EXPECT_EQ(numbered_names,
            (std::vector<std::string>{"img.bmp", "img_2.bmp", "img_2_2.bmp", "img_3.bmp"}));

  wxFrame* frame = LoadXrc(folder.path / "Pictures.xrc", xrc, "Pictures");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetIcons().GetIconCount(), 1u);
  auto* image = dynamic_cast<wxStaticBitmap*>(frame->FindWindow("Image2"));
  ASSERT_NE(image, nullptr);
  // XRC draws a picture at its control's size: the designer sizes an image that does not
  // stretch to its picture.
  EXPECT_EQ(image->GetBitmap().GetSize(), image->GetSize());
  auto* command = dynamic_cast<wxButton*>(frame->FindWindow("Command1"));
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->GetBitmap().GetSize(), wxSize(2, 2));
  EXPECT_EQ(command->GetBitmapPressed().GetSize(), wxSize(1, 1));
  auto* check = dynamic_cast<wxToggleButton*>(frame->FindWindow("Check1"));
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(check->GetBitmap().GetSize(), wxSize(16, 16));
  frame->Destroy();
  wxXmlResource::Get()->Unload(wxString::FromUTF8((folder.path / "Pictures.xrc").string()));

  // The tool says which pictures the XRC file could not carry.
  const std::string convert = std::string("env -u DISPLAY ") + MORPHEL_TOOL + " convert " +
                              (folder.path / "Pictures.frm").string() + " -o " +
                              (folder.path / "Out.xrc").string();
  // DISPLAY is removed from the tool's environment, so the conversion has to work without an X
  // display. The pipe carries standard output, where the message is expected.
  FILE* pipe = ::popen(convert.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string said;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) said += buffer;
  // The output has been read to its end before this, so the tool cannot be stuck on a full pipe
  // while pclose waits for it. Zero means that it ran and exited with success.
  EXPECT_EQ(::pclose(pipe), 0);
  // The whole output is compared, so an extra line would fail too. The tool takes the prefix
  // "Out_" from the name of the output file and lists just the two backgrounds, each with its
  // owner in brackets.
  EXPECT_EQ(said, (folder.path / "Out.xrc").string() +
                      ": XRC has no background picture: Out_Pictures_picture.bmp (Pictures), "
                      "Out_Picture1_picture.gif (Picture1) written beside it, to draw behind the "
                      "controls in a paint handler\n");
  EXPECT_TRUE(fs::exists(folder.path / "Out_Picture1_picture.gif"));
}

}  // namespace
}  // namespace morphel::wxfrm
