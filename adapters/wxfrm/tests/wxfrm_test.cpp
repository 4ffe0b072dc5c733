// Form files as wx windows and XRC files: the controls where the file puts them, the XRC file
// loading back into the same windows at the same places, and the component following a resize.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/xrc/xmlres.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "../src/layout.h"
#include "form_files.h"
#include "morphel/engine/module.h"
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

// A window's component with an engine of the test's own: the registry remembers a form by its
// name for as long as its engine lives.
struct OwnEngine {
  OwnEngine() { options.module = &module; }
  OwnEngine(const OwnEngine&) = delete;  // the options point at this one's engine
  OwnEngine& operator=(const OwnEngine&) = delete;
  engine::Module module;
  WindowOptions options;
};

bool Settle(const std::function<bool()>& done) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < until) {
    wxTheApp->Yield(true);
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

TEST(WxFormFiles, EveryControlSitsWhereTheFilePutsIt) {
  for (const fs::path& path : Forms()) {
    SCOPED_TRACE(path.string());
    const frm::FormModel model = ModelOf(path);
    WindowOptions options;
    options.attach = false;
    auto window = BuildWindow(model, options);
    ASSERT_TRUE(window.has_value()) << window.error();
    const Layout layout = LayOut(model, 15);
    EXPECT_EQ(window->frame()->GetClientSize(), wxSize(layout.client_width, layout.client_height));
    const auto named = Named(window->frame());
    for (const Item& item : layout.items) {
      const auto [first, last] = named.equal_range(item.name);
      ASSERT_NE(first, last) << item.name;
      // Labels that size themselves keep their place, not their size.
      const bool found = std::any_of(first, last, [&](const auto& entry) {
        const wxRect rect = entry.second->GetRect();
        return rect.GetPosition() == wxPoint(item.rect.x, item.rect.y) &&
               (item.auto_size || rect.GetSize() == wxSize(item.rect.width, item.rect.height));
      });
      EXPECT_TRUE(found) << item.name << " at " << item.rect.x << "," << item.rect.y << " "
                         << item.rect.width << "x" << item.rect.height;
    }
  }
}

// The designer places a tab's controls from the tab dialog's corner, wx from its page's below
// the tabs: a control keeps its distance from the tabs, which are the file's TabHeight high, or
// the height the runtime starts a tab dialog with.
TEST(WxFormFiles, ATabsControlsKeepTheirDistanceFromTheTabs) {
  struct Case {
    const char* tab_height;  // as the file writes it; empty: not written
    int y;                   // pixels on the page of a control 600 twips below the corner
  };
  const Case cases[] = {{"", (600 - 300) / 15}, {"420", (600 - 420) / 15}, {"600", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab_height);
    std::string text =
        "VERSION 5.00\nObject = \"{BDC217C8-ED16-11CD-956C-0000C04E4C0A}#1.1#0\"; "
        "\"TABCTL32.OCX\"\n"
        "Begin VB.Form f\n   ClientHeight = 3000\n   ClientWidth = 4000\n"
        "   Begin TabDlg.SSTab tabs\n      Height = 2400\n      Left = 120\n      Top = 120\n"
        "      Width = 3600\n      Tabs = 2\n";
    if (*c.tab_height != '\0') text += "      TabHeight = " + std::string(c.tab_height) + "\n";
    text +=
        "      Begin VB.CommandButton cmd\n         Height = 375\n         Left = 150\n"
        "         Top = 600\n         Width = 1200\n      End\n   End\nEnd\n";
    auto document = frm::ParseDocument(text, "f.frm");
    ASSERT_TRUE(document.has_value()) << document.error().Message();
    auto model = frm::BuildModel(*document, "f.frm");
    ASSERT_TRUE(model.has_value()) << model.error().Message();
    const Layout layout = LayOut(*model, 15);
    const auto cmd = std::find_if(layout.items.begin(), layout.items.end(),
                                  [](const Item& item) { return item.name == "cmd"; });
    ASSERT_NE(cmd, layout.items.end());
    EXPECT_EQ(cmd->rect.y, c.y);
    EXPECT_EQ(cmd->rect.x, 10);
    EXPECT_NE(XrcFile(*model).find("<pos>10," + std::to_string(c.y) + "</pos>"), std::string::npos);
  }
}

TEST(WxFormFiles, XrcFilesLoadBackWithAnObjectForEveryControl) {
  wxXmlResource::Get()->InitAllHandlers();
  const fs::path out = fs::temp_directory_path() / ("morphel_xrc_" + std::to_string(::getpid()));
  fs::create_directories(out);
  for (const fs::path& path : Forms()) {
    SCOPED_TRACE(path.string());
    const frm::FormModel model = ModelOf(path);
    const fs::path xrc = out / (path.stem().string() + ".xrc");
    std::ofstream(xrc, std::ios::binary) << XrcFile(model);
    ASSERT_TRUE(wxXmlResource::Get()->Load(wxString::FromUTF8(xrc.string())));
    wxFrame* frame = wxXmlResource::Get()->LoadFrame(nullptr, wxString::FromUTF8(model.name));
    ASSERT_NE(frame, nullptr);
    const Layout layout = LayOut(model, 15);
    const auto named = Named(frame);
    for (const Item& item : layout.items) {
      EXPECT_GE(named.count(item.name), 1u) << item.name;
    }
    frame->Destroy();
    wxXmlResource::Get()->Unload(wxString::FromUTF8(xrc.string()));
  }
  fs::remove_all(out);
}

TEST(WxFormFiles, TheFilesComponentFollowsAResize) {
  OwnEngine own;
  const fs::path path = fs::path(MORPHEL_EXAMPLES) / "customer.frm";
  auto window = BuildWindow(path, own.options);
  ASSERT_TRUE(window.has_value()) << window.error();
  wxFrame* frame = window->frame();
  const wxSize design = frame->GetClientSize();
  auto* ok = dynamic_cast<wxButton*>(frame->FindWindow("cmdOK"));
  ASSERT_NE(ok, nullptr);
  const wxRect before = ok->GetRect();
  frame->Show();
  Settle([&] { return frame->IsShownOnScreen(); });
  frame->SetClientSize(design.x * 3 / 2, design.y * 3 / 2);
  ASSERT_TRUE(Settle([&] { return ok->GetRect().x > before.x * 4 / 3; }));
  EXPECT_NEAR(ok->GetRect().x, before.x * 1.5, 2);
  EXPECT_NEAR(ok->GetRect().width, before.width * 1.5, 2);
}

// GTK's own controls have no room for children: what a file puts in a button or a text box sits
// on the nearest container that has, where the file puts it, and follows a resize from there.
TEST(WxFormFiles, ChildrenOfAControlWithoutRoomForThemSitOnTheNearestContainer) {
  auto document = frm::ParseDocument(
      "VERSION 5.00\nBegin VB.Form F\n ClientHeight = 3600\n ClientWidth = 4800\n"
      " Begin VB.CommandButton B\n  Left = 300\n  Top = 150\n  Width = 3000\n  Height = 1500\n"
      "  Begin VB.TextBox T\n   Left = 150\n   Top = 300\n   Width = 2400\n   Height = 900\n"
      "   Begin VB.Label L\n    Left = 75\n    Top = 150\n    Width = 600\n    Height = 300\n"
      "   End\n  End\n End\nEnd\n",
      "F.frm");
  ASSERT_TRUE(document) << document.error().Message();
  auto model = frm::BuildModel(*document, "F.frm");
  ASSERT_TRUE(model) << model.error().Message();
  OwnEngine own;
  auto window = BuildWindow(*model, own.options);
  ASSERT_TRUE(window.has_value()) << window.error();
  wxFrame* frame = window->frame();
  wxWindow* button = frame->FindWindow("B");
  wxWindow* text = frame->FindWindow("T");
  wxWindow* label = frame->FindWindow("L");
  ASSERT_TRUE(button != nullptr && text != nullptr && label != nullptr);
  EXPECT_EQ(text->GetParent(), button->GetParent());
  EXPECT_EQ(label->GetParent(), button->GetParent());
  EXPECT_EQ(text->GetRect(), wxRect(30, 30, 160, 60));
  EXPECT_EQ(label->GetPosition(), wxPoint(35, 40));
  frame->Show();
  Settle([&] { return frame->IsShownOnScreen(); });
  frame->SetClientSize(frame->GetClientSize() * 3 / 2);
  ASSERT_TRUE(Settle([&] { return label->GetPosition().x > 45; }));
  EXPECT_NEAR(label->GetPosition().x, 52, 2);
  EXPECT_NEAR(text->GetRect().width, 240, 2);

  // wx builds nothing inside a button or a text box of an XRC file either: there too they follow
  // it, at the same places, rather than being dropped as it is loaded.
  wxXmlResource::Get()->InitAllHandlers();
  const fs::path xrc =
      fs::temp_directory_path() / ("morphel_nested_" + std::to_string(::getpid()) + ".xrc");
  std::ofstream(xrc, std::ios::binary) << XrcFile(*model);
  ASSERT_TRUE(wxXmlResource::Get()->Load(wxString::FromUTF8(xrc.string())));
  wxFrame* loaded = wxXmlResource::Get()->LoadFrame(nullptr, "F");
  ASSERT_NE(loaded, nullptr);
  wxWindow* loaded_button = loaded->FindWindow("B");
  wxWindow* loaded_label = loaded->FindWindow("L");
  ASSERT_TRUE(loaded_button != nullptr && loaded_label != nullptr);
  EXPECT_EQ(loaded_label->GetParent(), loaded_button->GetParent());
  EXPECT_EQ(loaded_label->GetPosition(), wxPoint(35, 40));
  loaded->Destroy();
  wxXmlResource::Get()->Unload(wxString::FromUTF8(xrc.string()));
  fs::remove(xrc);
}

// Liberation Sans is wider than MS Sans Serif: drawn at the designer's points, a caption sized
// for the original would be cut ("Customer details" as "Customer" at 150 %).
TEST(WxFormFiles, CaptionsFitTheirLabelsAtDesignSizeAndAfterAResize) {
  OwnEngine own;
  auto window = BuildWindow(fs::path(MORPHEL_EXAMPLES) / "customer.frm", own.options);
  ASSERT_TRUE(window.has_value()) << window.error();
  wxFrame* frame = window->frame();
  const wxSize design = frame->GetClientSize();
  const auto fits = [&](const char* when) {
    for (const char* name : {"lblHeading", "lblName", "lblCity", "lblNotes"}) {
      wxWindow* label = frame->FindWindow(name);
      ASSERT_NE(label, nullptr) << name;
      const wxSize text = label->GetTextExtent(label->GetLabel());
      EXPECT_LE(text.x, label->GetClientSize().x) << when << ": " << name;
      EXPECT_LE(text.y, label->GetClientSize().y + 1) << when << ": " << name;
    }
  };
  frame->Show();
  Settle([&] { return frame->IsShownOnScreen(); });
  fits("design size");
  // The heading sizes itself (AutoSize): it follows its font, which the component sets.
  auto* heading = frame->FindWindow("lblHeading");
  const int before = heading->GetPosition().x;
  frame->SetClientSize(design.x * 3 / 2, design.y * 3 / 2);
  ASSERT_TRUE(Settle([&] { return heading->GetPosition().x > before * 4 / 3; }));
  fits("150 %");
}

// Labels as wide as the designer's MS Sans Serif draws their letters (its published average
// width), drawn by its wider stand-in: at design size and after the component's resize to 150 %
// the letters fit, and are not drawn much narrower than the designer drew them.
TEST(WxFormFiles, CaptionsSizedForTheDesignersFontFitItsStandIn) {
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  const frm::DesignerFamily* family = frm::FindDesignerFamily("MS Sans Serif");
  ASSERT_NE(family, nullptr);
  // Regular faces: the stand-in's width is measured upright and regular, as Qt's stretch is.
  const float cases[] = {8.25f, 9.75f, 12, 13.5f, 18};
  std::vector<int> widths;  // the designer's, in pixels
  std::string text =
      "VERSION 5.00\nBegin VB.Form f\n   ClientHeight = 6000\n   ClientWidth = 9000\n";
  int top = 120, n = 0;
  for (const float points : cases) {
    const int width = static_cast<int>(std::ceil(family->letter_ems * 52 * points * 96 / 72));
    widths.push_back(width);
    text += "   Begin VB.Label l" + std::to_string(n++) + "\n      Caption = \"" + letters +
            "\"\n      BeginProperty Font\n         Name = \"MS Sans Serif\"\n         Size = " +
            std::to_string(points) +
            "\n      EndProperty\n      Height = 600\n      Left = 120\n      Top = " +
            std::to_string(top) + "\n      Width = " + std::to_string(width * 15) + "\n   End\n";
    top += 720;
  }
  text += "End\n";
  auto document = frm::ParseDocument(text, "f.frm");
  ASSERT_TRUE(document.has_value()) << document.error().Message();
  auto model = frm::BuildModel(*document, "f.frm");
  ASSERT_TRUE(model.has_value()) << model.error().Message();
  OwnEngine own;
  auto window = BuildWindow(*model, own.options);
  ASSERT_TRUE(window.has_value()) << window.error();
  wxFrame* frame = window->frame();
  const auto fits = [&](const char* when, double scale) {
    for (int i = 0; i < n; ++i) {
      SCOPED_TRACE(testing::Message() << when << ": " << cases[i] << " points");
      wxWindow* label = frame->FindWindow("l" + std::to_string(i));
      ASSERT_NE(label, nullptr);
      const int drawn = label->GetTextExtent(label->GetLabel()).x;
      EXPECT_LE(drawn, label->GetClientSize().x);
      EXPECT_GE(drawn, widths[static_cast<std::size_t>(i)] * scale * 0.9);
    }
  };
  frame->Show();
  Settle([&] { return frame->IsShownOnScreen(); });
  fits("design size", 1);
  const wxSize design = frame->GetClientSize();
  wxWindow* last = frame->FindWindow("l" + std::to_string(n - 1));
  const int before = last->GetPosition().y;
  frame->SetClientSize(design.x * 3 / 2, design.y * 3 / 2);
  ASSERT_TRUE(Settle([&] { return last->GetPosition().y > before * 4 / 3; }));
  fits("150 %", 1.5);
}

TEST(WxFormFiles, ListItemsAndCaptionsComeFromTheFile) {
  // The XRC writer escapes what XML and wx's mnemonics would read otherwise.
  frm::FormModel model;
  model.name = "frmEscape";
  frm::ControlModel button;
  button.class_name = button.library_class = "VB.CommandButton";
  button.name = "cmdSave";
  button.caption = "&Save <all> && quit_now";
  button.twips.left = 150;
  button.twips.top = 150;
  button.twips.width = 1200;
  button.twips.height = 375;
  model.controls.push_back(button);
  const std::string xrc = XrcFile(model);
  EXPECT_NE(xrc.find("<label>_Save &lt;all&gt; &amp; quit__now</label>"), std::string::npos) << xrc;
  EXPECT_NE(xrc.find("<pos>10,10</pos>"), std::string::npos);
  EXPECT_NE(xrc.find("<size>80,25</size>"), std::string::npos);
}

TEST(WxFormFiles, MenusGoOnTheBarInTheWindowAndTheXrcFile) {
  const struct {
    const char* shortcut;
    const char* accel;
  } kShortcuts[] = {{"^O", "Ctrl+O"},
                    {"{F2}", "F2"},
                    {"+{DEL}", "Shift+Del"},
                    {"^+{F12}", "Ctrl+Shift+F12"},
                    {"%{BKSP}", "Alt+Back"},
                    {"{?}", ""},
                    {"", ""}};
  for (const auto& c : kShortcuts) EXPECT_EQ(AccelOf(c.shortcut), c.accel) << c.shortcut;

  const fs::path path = fs::path(MORPHEL_EXAMPLES) / "workbench.frm";
  WindowOptions options;
  options.attach = false;
  auto window = BuildWindow(path, options);
  ASSERT_TRUE(window.has_value()) << window.error();
  wxMenuBar* bar = window->frame()->GetMenuBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->GetMenuCount(), 2u);
  EXPECT_EQ(bar->GetMenuLabelText(0), "File");
  wxMenu* file = bar->GetMenu(0);
  ASSERT_EQ(file->GetMenuItemCount(), 3u);
  EXPECT_EQ(file->FindItemByPosition(0)->GetItemLabel(), "&Open...\tCtrl+O");
  EXPECT_TRUE(file->FindItemByPosition(1)->IsSeparator());

  wxXmlResource::Get()->InitAllHandlers();
  const fs::path xrc =
      fs::temp_directory_path() / ("morphel_menus_" + std::to_string(::getpid()) + ".xrc");
  const frm::FormModel model = ModelOf(path);
  std::ofstream(xrc, std::ios::binary) << XrcFile(model);
  ASSERT_TRUE(wxXmlResource::Get()->Load(wxString::FromUTF8(xrc.string())));
  wxFrame* frame = wxXmlResource::Get()->LoadFrame(nullptr, wxString::FromUTF8(model.name));
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(frame->GetMenuBar(), nullptr);
  EXPECT_EQ(frame->GetMenuBar()->GetMenuCount(), 2u);
  frame->Destroy();
  wxXmlResource::Get()->Unload(wxString::FromUTF8(xrc.string()));
  fs::remove(xrc);
}

// The tool: convert writes XRC without a display; show draws the wx window side by side.
TEST(WxFormFiles, TheToolConvertsToXrcAndDrawsWithWx) {
  const fs::path out =
      fs::temp_directory_path() / ("morphel_wx_tool_" + std::to_string(::getpid()));
  fs::create_directories(out);
  const std::string form = std::string(MORPHEL_EXAMPLES) + "/settings.frm";
  const std::string tool = MORPHEL_TOOL;
  const std::string xrc = (out / "settings.xrc").string();
  ASSERT_EQ(std::system(("env -u DISPLAY " + tool + " convert " + form + " -o " + xrc).c_str()), 0);
  wxXmlResource::Get()->InitAllHandlers();
  ASSERT_TRUE(wxXmlResource::Get()->Load(wxString::FromUTF8(xrc)));
  wxFrame* frame = wxXmlResource::Get()->LoadFrame(nullptr, "frmSettings");
  ASSERT_NE(frame, nullptr);
  EXPECT_NE(frame->FindWindow("cmdOK"), nullptr);
  frame->Destroy();
  wxXmlResource::Get()->Unload(wxString::FromUTF8(xrc));

  const std::string png = (out / "settings.png").string();
  ASSERT_EQ(std::system((tool + " show " + form + " --toolkit wx --png " + png + " --scale 150 " +
                         "2>/dev/null")
                            .c_str()),
            0);
  wxImage::AddHandler(new wxPNGHandler);
  wxImage image;
  ASSERT_TRUE(image.LoadFile(wxString::FromUTF8(png), wxBITMAP_TYPE_PNG));
  const Layout layout = LayOut(ModelOf(form), 15);
  // The design side, a gap, and the window at 150 %.
  EXPECT_EQ(image.GetWidth(), layout.client_width + 16 + layout.client_width * 3 / 2);
  const int bad = std::system(
      ("env -u DISPLAY " + tool + " show " + form + " --toolkit wx --png " + png + " 2>/dev/null")
          .c_str());
  EXPECT_EQ(WEXITSTATUS(bad), 1);
  fs::remove_all(out);
}

// GTK's notes on the sizes form files give (a check box shorter than its indicator, a scroll
// bar of no length, a button smaller than its border) stay off the tool's standard error.
TEST(WxFormFiles, TheToolSaysNothingOfGtksOwnNotes) {
  const fs::path out =
      fs::temp_directory_path() / ("morphel_wx_quiet_" + std::to_string(::getpid()));
  fs::create_directories(out);
  const std::string tool = MORPHEL_TOOL;
  for (const char* name : {"frm/containers.frm", "frm/groups.frm", "styles/maximized_pixels.frm"}) {
    SCOPED_TRACE(name);
    const std::string err = (out / "err.txt").string();
    const std::string form = (fs::path(MORPHEL_FIXTURES) / name).string();
    ASSERT_EQ(std::system((tool + " show " + form + " --toolkit wx --png " +
                           (out / "f.png").string() + " 2>" + err)
                              .c_str()),
              0);
    std::ifstream in(err);
    const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // GLib's notes read "(morphel:123): Gtk-WARNING **: ..."; a sanitized build's leak report
    // may stand there too, and is not the toolkit's.
    EXPECT_EQ(said.find(" **: "), std::string::npos) << said;
    EXPECT_EQ(said.find("Gtk-"), std::string::npos) << said;
  }
  fs::remove_all(out);
}

}  // namespace
}  // namespace morphel::wxfrm
