#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "frx_corpus.h"
#include "json_reader.h"
#include "tool_harness.h"

namespace {

using morphel::tool_test::HasMembers;
using morphel::tool_test::Json;
using morphel::tool_test::ParseJson;
using morphel::tool_test::Scratch;
using morphel::tool_test::Slurp;
using morphel::tool_test::ToolRun;

// Runs the tool with `args` (shell words) in the folder of the form files these tests use.
ToolRun Tool(const std::string& args) {
  return morphel::tool_test::RunTool(std::string(MORPHEL_EXAMPLES) + "/forms", args);
}

// The control called `name` in the tool's JSON; missing when there is none.
Json ControlOf(const std::string& json, std::string_view name) {
  const Json document = ParseJson(json);
  for (const Json& control : document["controls"].items) {
    if (control["name"].text == name) return control;
  }
  return Json::Missing();
}

Json FormOf(const std::string& json) {
  return ParseJson(json)["form"];
}

TEST(ToolPreview, ScaledFormAgainstHandComputedLayout) {
  // 200% of the design inner size 4800 x 3600, plus the frame (60 each side, 345 on top).
  const ToolRun run = Tool("preview customer.frm --scale 200 --json");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(
      FormOf(run.out),
      ParseJson(
          "{\"name\": \"frmCustomer\", \"width\": 9720, \"height\": 7605, \"scale_width\": 9600, "
          "\"scale_height\": 7200, \"width_percent\": 200, \"height_percent\": 200, "
          "\"window_state\": 0, \"unit\": \"twips\", \"saved_window_state\": 0, "
          "\"clamped\": [], \"code_page\": 1252, \"code_page_reason\": \"default\"}"));
  EXPECT_EQ(
      ControlOf(run.out, "cmdOK"),
      ParseJson(
          "{\"name\": \"cmdOK\", \"index\": null, \"kind\": \"VB.CommandButton\", \"container\": "
          "\"frmCustomer\", \"left\": 6720, \"top\": 6240, \"width\": 2400, \"height\": 720, "
          "\"x1\": null, \"y1\": null, \"x2\": null, \"y2\": null, \"font_size\": 16.5, "
          "\"visible\": true, \"tag\": \"\", \"column_widths\": null, \"unit\": \"twips\", "
          "\"parked\": false}"));
  // The component keeps its own 480-twip square wherever it is moved.
  EXPECT_TRUE(HasMembers(ControlOf(run.out, "Morphel1"),
                         "{\"left\": 8400, \"top\": 6000, \"width\": 480}"));
}

TEST(ToolPreview, PixelFormWithLinesGridsAndTagKeywords) {
  const ToolRun run = Tool("preview report.frm --scale 200 --json");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(HasMembers(FormOf(run.out), "{\"scale_width\": 960, \"scale_height\": 720}"));
  // ex_left ex_top ex_height keep those three; the width and the font follow.
  EXPECT_TRUE(HasMembers(ControlOf(run.out, "lblTitle"),
                         "{\"left\": 8, \"top\": 4, \"width\": 480, \"height\": 24, \"x1\": null, "
                         "\"y1\": null, \"x2\": null, \"y2\": null, \"font_size\": 24}"));
  // A line's ends in the form's pixels.
  EXPECT_TRUE(HasMembers(ControlOf(run.out, "linRule"),
                         "{\"left\": null, \"top\": null, \"width\": null, \"height\": null, "
                         "\"x1\": 16, \"y1\": 64, \"x2\": 944, \"y2\": 64, \"font_size\": null}"));
  // ex_columns keeps the column widths (1500 and 3000 twips are 100 and 200 pixels) ...
  EXPECT_TRUE(HasMembers(ControlOf(run.out, "dgrOrders"), "{\"column_widths\": [100, 200]}"));
  // ... a flex grid's default 960-twip columns double, and ex_font keeps the font.
  EXPECT_TRUE(
      HasMembers(ControlOf(run.out, "grdStock"), "{\"column_widths\": [1920, 1920, 1920, 1920]}"));
  EXPECT_TRUE(HasMembers(ControlOf(run.out, "lvwSuppliers"), "{\"font_size\": 8.25}"));
}

TEST(ToolPreview, AnotherScreenAndParkedControls) {
  // Designed at 1024 x 768, run at 1280 x 960: Load sizes the outer 6360 x 5085 by 1.25.
  const ToolRun run = Tool("preview settings.frm --screen 1280x960 --json");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(HasMembers(FormOf(run.out), "{\"width\": 7950, \"height\": 6356.25}"));
  // The design screen given on the command line replaces the one the component recorded:
  // 1024 / 800 = 1.28 both ways, so 4920 x 4005 becomes 6297.6 x 5126.4.
  const ToolRun redesigned =
      Tool("preview customer.frm --design-screen 800x600 --screen 1024x768 --json");
  ASSERT_EQ(redesigned.exit_code, 0) << redesigned.err;
  EXPECT_TRUE(HasMembers(FormOf(redesigned.out), "{\"width\": 6297.6, \"height\": 5126.4}"));
  const ToolRun wide = Tool("preview settings.frm --scale 150x120 --json");
  ASSERT_EQ(wide.exit_code, 0) << wide.err;
  // Left 240 on a hidden tab is parked at -74760; 240 * 1.5 = 360 is parked at -74640.
  EXPECT_TRUE(HasMembers(ControlOf(wide.out, "chkRecurse"),
                         "{\"container\": \"tabSettings\", \"left\": -74640, \"top\": 4176}"));
  EXPECT_TRUE(HasMembers(ControlOf(wide.out, "tabSettings"),
                         "{\"left\": 180, \"top\": 144, \"width\": 9000, \"height\": 4752}"));
  // Control arrays: index set, in file order.
  std::map<double, std::size_t> position_of_index;
  const Json wide_document = ParseJson(wide.out);
  const auto& controls = wide_document["controls"].items;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (controls[i]["name"].text == "optScheme")
      position_of_index.emplace(controls[i]["index"].number, i);
  }
  ASSERT_TRUE(position_of_index.contains(1) && position_of_index.contains(0));
  EXPECT_LT(position_of_index[1], position_of_index[0]);
  EXPECT_TRUE(HasMembers(ControlOf(wide.out, "cmdOK"), "{\"index\": null}"));
}

TEST(ToolPreview, LargeFormListsEveryControl) {
  const ToolRun run = Tool("preview orders.frm --size 15000x11000 --json");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const Json document = ParseJson(run.out);
  EXPECT_EQ(document["form"]["name"].text, "frmOrders");
  EXPECT_EQ(document["controls"].items.size(), 211u);
  // A file without a component gets one for the preview; it is not listed.
  for (const Json& control : document["controls"].items) {
    EXPECT_NE(control["kind"].text, "MorphelCtl.Morphel") << control;
  }
  const ToolRun table = Tool("preview orders.frm");
  ASSERT_EQ(table.exit_code, 0) << table.err;
  EXPECT_NE(table.out.find("txtCus(24)"), std::string::npos);
  // Row by row the table says what the JSON does, where cells repeat the row above and where
  // they do not: name, kind, container, unit, width and height.
  const ToolRun listed = Tool("preview orders.frm --json");
  ASSERT_EQ(listed.exit_code, 0) << listed.err;
  const Json controls = ParseJson(listed.out)["controls"];
  const auto number_text = [](double value) {
    std::ostringstream text;
    text << value;
    return text.str();
  };
  std::istringstream lines(table.out);
  std::string line;
  for (int skipped = 0; skipped < 3 && std::getline(lines, line); ++skipped) {
  }
  for (const Json& control : controls.items) {
    ASSERT_TRUE(std::getline(lines, line));
    std::istringstream words(line);
    std::string name, kind, container, unit, left, top, width, height;
    words >> name >> kind >> container >> unit >> left >> top >> width >> height;
    const std::string index =
        control["index"].IsNull() ? "" : "(" + number_text(control["index"].number) + ")";
    EXPECT_EQ(name, control["name"].text + index) << line;
    EXPECT_EQ(kind, control["kind"].text) << line;
    EXPECT_EQ(container, control["container"].text) << line;
    EXPECT_EQ(unit, control["unit"].text) << line;
    EXPECT_EQ(width, number_text(control["width"].number)) << line;
    EXPECT_EQ(height, number_text(control["height"].number)) << line;
  }
  EXPECT_FALSE(std::getline(lines, line)) << line;
}

// Well-formed XML: balanced elements, quoted attributes, only the five entities, one root.
bool WellFormed(const std::string& xml, std::string& why) {
  std::vector<std::string> open;
  bool root_seen = false;
  std::size_t i = 0;
  const auto entity_ok = [&](std::size_t at) {
    static const std::regex entity("&(amp|lt|gt|quot|apos|#[0-9]+|#x[0-9a-fA-F]+);");
    return std::regex_search(xml.begin() + static_cast<long>(at), xml.end(), entity,
                             std::regex_constants::match_continuous);
  };
  if (xml.starts_with("<?xml")) i = xml.find("?>") + 2;
  while (i < xml.size()) {
    if (xml[i] == '&' && !entity_ok(i)) return why = "bad entity at " + std::to_string(i), false;
    if (xml[i] != '<') {
      if (open.empty() && !std::isspace(static_cast<unsigned char>(xml[i]))) {
        return why = "text outside the root", false;
      }
      ++i;
      continue;
    }
    const auto end = xml.find('>', i);
    if (end == std::string::npos) return why = "unclosed tag", false;
    std::string tag = xml.substr(i + 1, end - i - 1);
    i = end + 1;
    if (tag.starts_with('/')) {
      if (open.empty() || open.back() != tag.substr(1)) return why = "mismatched </" + tag, false;
      open.pop_back();
      continue;
    }
    const bool empty = tag.ends_with('/');
    if (empty) tag.pop_back();
    static const std::regex element(R"(^([A-Za-z][\w:.-]*)(\s+[\w:.-]+="[^"<]*")*\s*$)");
    std::smatch match;
    if (!std::regex_match(tag, match, element)) return why = "bad tag <" + tag + ">", false;
    for (std::size_t a = 0; a < tag.size(); ++a) {
      if (tag[a] == '&' &&
          !std::regex_search(tag.substr(a), std::regex("^&(amp|lt|gt|quot|apos);"))) {
        return why = "bad entity in <" + tag + ">", false;
      }
    }
    if (open.empty()) {
      if (root_seen) return why = "two roots", false;
      root_seen = true;
    }
    if (!empty) open.push_back(match[1]);
  }
  if (!open.empty()) return why = "unclosed <" + open.back() + ">", false;
  return root_seen;
}

TEST(ToolPreview, PrintedAsReadLikeTheLayoutKeptForAPicture) {
  // Without --svg the layout is printed as it is read; with it, kept whole for the picture. Both
  // print the same table and JSON: parked tabs, lines, grids, arrays, an MDI form, clamps.
  const auto svg = Scratch("printed_as_read.svg");
  for (const char* form :
       {"settings.frm", "report.frm", "workbench.frm", "customer.frm", "orders.frm"}) {
    for (const char* options : {"", " --json", " --scale 150x120", " --scale 40 --json",
                                " --size 2000x1500 --screen 1280x960"}) {
      SCOPED_TRACE(std::string(form) + options);
      const std::string args = std::string("preview ") + form + options;
      const ToolRun streamed = Tool(args);
      const ToolRun kept = Tool(args + " --svg '" + svg.string() + "'");
      ASSERT_EQ(streamed.exit_code, 0) << streamed.err;
      ASSERT_EQ(kept.exit_code, 0) << kept.err;
      EXPECT_EQ(streamed.out, kept.out);
    }
  }
}

TEST(ToolPreview, PictureIsWellFormedAndShowsEveryVisibleControl) {
  for (const char* form :
       {"settings.frm", "report.frm", "workbench.frm", "customer.frm", "orders.frm"}) {
    SCOPED_TRACE(form);
    const auto svg = Scratch(std::string(form) + ".svg");
    const ToolRun run =
        Tool(std::string("preview ") + form + " --scale 130x90 --svg '" + svg.string() + "'");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::string xml = Slurp(svg);
    std::string why;
    EXPECT_TRUE(WellFormed(xml, why)) << why;
    EXPECT_EQ(morphel::tool_test::XmlProblem(xml), "");
    std::multiset<std::string> drawn;
    static const std::regex name(R"re(data-name="([^"]*)")re");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), name); it != std::sregex_iterator();
         ++it) {
      drawn.insert((*it)[1]);
    }
    EXPECT_EQ(drawn.count("Morphel1"), 0u);  // no surface at run time
    if (std::string_view(form) == "settings.frm") {
      // Each visible control twice (design and resized), parked ones not at all.
      for (const char* shown : {"tabSettings", "txtName", "lblName", "cmdOK", "cmdCancel"}) {
        EXPECT_EQ(drawn.count(shown), 2u) << shown;
      }
      for (const char* parked : {"lstFolders", "chkRecurse", "fraColours", "optScheme(0)"}) {
        EXPECT_EQ(drawn.count(parked), 0u) << parked;
      }
    }
    if (std::string_view(form) == "report.frm") {
      for (const char* shown :
           {"linTrend", "linRule", "lblTitle", "grdStock", "dgrOrders", "picChart"}) {
        EXPECT_EQ(drawn.count(shown), 2u) << shown;
      }
      EXPECT_NE(xml.find("Stock &amp; orders"), std::string::npos);  // "&&" shows one ampersand
    }
    if (std::string_view(form) == "orders.frm") {
      EXPECT_EQ(drawn.size(), 2u * 211);
    }
  }
}

TEST(ToolPreview, InspectShowsTreeAndReferenceLayout) {
  const ToolRun run = Tool("inspect settings.frm");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.out.find("VERSION 5.00\nCode page 1252 (default)\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("VB.Form frmSettings  (line 3)"), std::string::npos);
  EXPECT_NE(run.out.find("Tab(2).Control(1) = \"chkRecurse\"  [string]"), std::string::npos);
  EXPECT_NE(run.out.find("Reference layout (11 controls)"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("frmSettings.tabSettings: left 120, top 120, width 6000, height 3960"),
            std::string::npos);
}

TEST(ToolPreview, ExitCodesAndMessages) {
  struct Case {
    std::string args;
    int exit_code;
    std::string message;  // on stderr
  };
  const std::string fixtures = std::string("'") + MORPHEL_FIXTURES + "/frm/";
  const Case cases[] = {
      {"", 2, "morphel: no command given; try 'morphel --help'\n"},
      {"draw customer.frm", 2, "morphel: unknown command 'draw'; try 'morphel --help'\n"},
      {"preview", 2, "morphel: 'preview' needs a form file\n"},
      {"preview customer.frm --size 100", 2,
       "morphel: option --size needs WIDTHxHEIGHT in whole numbers, got '100'\n"},
      {"preview customer.frm --scale 0", 2,
       "morphel: option --scale needs PCT or WPCTxHPCT (percent above 0), got '0'\n"},
      {"preview customer.frm --scale 50 --size 100x100", 2,
       "morphel: give one of --size and --scale, once\n"},
      {"preview customer.frm --screen", 2, "morphel: option --screen needs a value\n"},
      {"preview customer.frm --wide", 2, "morphel: unknown option '--wide'\n"},
      {"inspect customer.frm --json", 2,
       "morphel: option --json belongs to 'preview' and 'check'\n"},
      {"preview missing.frm", 1, "morphel: missing.frm: cannot open the file: no such file\n"},
      {"preview " + fixtures + "err_end_without_begin.frm'", 1,
       "morphel: " + std::string(MORPHEL_FIXTURES) +
           "/frm/err_end_without_begin.frm:2: 'End' without 'Begin'\n"},
      {"preview " + fixtures + "bad_component.frm'", 1,
       "morphel: " + std::string(MORPHEL_FIXTURES) +
           "/frm/bad_component.frm: the component stopped with error 13 (Type mismatch) in "
           "Morphel::ReadProperties MinFormWidth\n"},
      {"preview customer.frm --svg /no/such/folder/x.svg", 1,
       "morphel: /no/such/folder/x.svg: cannot write the picture: no such file or directory\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const ToolRun run = Tool(c.args);
    EXPECT_EQ(run.exit_code, c.exit_code);
    EXPECT_EQ(run.err, c.message);
    EXPECT_TRUE(run.out.empty());
  }
  const ToolRun help = Tool("--help");
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_NE(help.out.find("morphel preview FORM.frm"), std::string::npos);
  EXPECT_TRUE(help.err.empty());
}

}  // namespace

namespace {

// The drawing of one control: from its group to the next control's.
std::string Drawn(const std::string& svg, std::string_view name, std::size_t from = 0) {
  const auto at = svg.find("data-name=\"" + std::string(name) + "\"", from);
  if (at == std::string::npos) return "<no " + std::string(name) + ">";
  return svg.substr(at, svg.find("class=\"control\"", at) - at);
}

// The numbers of an attribute in order of appearance: Numbers(text, "height").
std::vector<double> Numbers(const std::string& text, const std::string& attribute) {
  std::vector<double> out;
  const std::regex number(" " + attribute + "=\"([-0-9.]+)\"");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
       it != std::sregex_iterator(); ++it) {
    out.push_back(std::stod((*it)[1]));
  }
  return out;
}

std::string Picture(const std::string& args) {
  const auto svg = Scratch("picture.svg");
  const ToolRun run = Tool(args + " --svg '" + svg.string() + "'");
  EXPECT_EQ(run.exit_code, 0) << run.err;
  const std::string xml = Slurp(svg);
  EXPECT_EQ(morphel::tool_test::XmlProblem(xml), "");
  return xml;
}

TEST(ToolPreview, PictureDrawsBarsStylesHeadersAndClipsText) {
  // The MDI form's status bar is inside the drawn client area, with its panels.
  const std::string mdi = Picture("preview workbench.frm --scale 150x120");
  const auto second = mdi.find("id=\"client2\"");
  const std::string bar = Drawn(mdi, "sbrStatus", second);
  const double client = Numbers(mdi.substr(second, 200), "height").at(0);
  const auto bar_y = Numbers(bar, "y"), bar_h = Numbers(bar, "height");
  EXPECT_LE(bar_y.at(1) + bar_h.at(1), client + 0.1) << bar;
  EXPECT_NE(bar.find(">Ready</text>"), std::string::npos);
  EXPECT_NE(bar.find(">22/12/2026</text>"), std::string::npos);
  // Each side says its size and percentages.
  EXPECT_NE(mdi.find(">Resized: 14580 x 8244 twips, 150% x 120% of design</text>"),
            std::string::npos);

  // A label's text is cut at its box; bold is drawn bold.
  const std::string orders = Picture("preview orders.frm");
  const std::string label = Drawn(orders, "lblCus(20)");  // "Delivery method"
  EXPECT_NE(label.find("<clipPath"), std::string::npos) << label;
  EXPECT_NE(label.find("clip-path=\"url(#"), std::string::npos);
  const std::string report = Picture("preview report.frm --scale 200");
  EXPECT_NE(Drawn(report, "lblTitle").find("font-weight=\"bold\""), std::string::npos);
  EXPECT_EQ(Drawn(report, "picChart").find("font-weight"), std::string::npos);

  // A grid's header band grows with its font: twice the size, twice the band.
  const std::string design = Picture("preview report.frm");
  const auto band = [](const std::string& grid) { return Numbers(grid, "height").at(2); };
  const double at_100 = band(Drawn(design, "dgrOrders"));
  const double at_200 = band(Drawn(report, "dgrOrders", report.find("id=\"client2\"")));
  EXPECT_NEAR(at_200, 2 * at_100, 0.5) << at_100 << " " << at_200;
}

// The pictures of the .frx go into the SVG with their own MIME type (no codec needed to write
// it), a list box shows its items; convert writes each picture beside the .ui as a PNG.
TEST(ToolPreview, PicturesAndListsOfTheFrxAreShown) {
  const auto folder = Scratch("frx_pictures");
  morphel::frx_corpus::WriteCorpus(folder);
  const ToolRun run =
      morphel::tool_test::RunTool(folder.string(), "preview Pictures.frm --svg p.svg --scale 150");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const std::string xml = Slurp(folder / "p.svg");
  EXPECT_EQ(morphel::tool_test::XmlProblem(xml), "");
  std::map<std::string, int> types;
  const std::regex image("xlink:href=\"data:(image/[a-z-]+);base64,");
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), image); it != std::sregex_iterator();
       ++it) {
    ++types[(*it)[1].str()];
  }
  // On each of the two forms: the form's bitmap, the picture box's GIF, the stretched JPEG, the
  // bitmap kept without its file header, the graphical button's bitmap, check box's icon and
  // option button's bitmap. The metafile, the empty picture and the plain button's are not drawn.
  EXPECT_EQ(types,
            (std::map<std::string, int>{
                {"image/bmp", 8}, {"image/gif", 2}, {"image/jpeg", 2}, {"image/x-icon", 2}}));
  // The GIF whole: "GIF89a" is "R0lGODlh".
  EXPECT_NE(
      xml.find(
          "data:image/gif;base64,R0lGODlhAQABAIAAAP8AAAAAACH5BAAAAAAALAAAAAABAAEAAAICRAEAOw=="),
      std::string::npos);
  EXPECT_NE(xml.find(">Gamma \xC3\xA9t\xC3\xA9</text>"), std::string::npos);

  if (Tool("--help").out.find("morphel convert") == std::string::npos) return;
  const ToolRun convert =
      morphel::tool_test::RunTool(folder.string(), "convert Pictures.frm -o out/Form.ui");
  ASSERT_NE(convert.exit_code, 0) << "a missing folder is an error";
  std::filesystem::create_directories(folder / "out");
  const ToolRun converted =
      morphel::tool_test::RunTool(folder.string(), "convert Pictures.frm -o out/Form.ui");
  ASSERT_EQ(converted.exit_code, 0) << converted.err;
  const std::string ui = Slurp(folder / "out" / "Form.ui");
  for (const char* png : {"Form_Pictures.png", "Form_Pictures_icon.png", "Form_Image1.png",
                          "Form_Check1.png", "Form_Command1_down.png"}) {
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "out" / png)) << png;
    EXPECT_TRUE(Slurp(folder / "out" / png).starts_with("\x89PNG")) << png;
    EXPECT_NE(ui.find(png), std::string::npos) << png;
  }
}

// A form holding a NUL byte in a caption is read by every command alike, each saying so once
// with the file and line; the first line holding one refuses it, as a file that is no text.
TEST(ToolPreview, EveryCommandReadsAFormWithANulByteAndSaysSo) {
  const std::filesystem::path folder = Scratch("nul");
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "Nul.frm", std::ios::binary) << std::string(
      "VERSION 5.00\r\nBegin VB.Form Nul\r\n   ClientHeight = 1200\r\n   ClientWidth = 2400\r\n"
      "   Begin VB.Label lbl\r\n      Caption = \"a\0b\"\r\n      Height = 300\r\n"
      "      Width = 900\r\n   End\r\nEnd\r\n",
      178);
  const std::string note = "Nul.frm:6: a NUL byte was dropped";
  const struct {
    const char* args;
    bool note_on_stderr;  // else in the output
  } cases[] = {
      {"preview Nul.frm", true},
      {"preview Nul.frm --json", true},
      {"convert Nul.frm -o Nul.ui", true},
      {"show Nul.frm --png Nul.png", true},
      {"check Nul.frm", false},
      {"inspect Nul.frm", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const ToolRun run = morphel::tool_test::RunTool(folder.string(), c.args);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    if (c.note_on_stderr) {
      EXPECT_EQ(run.err, "morphel: " + note + "\n");
    } else {
      EXPECT_EQ(run.err, "");
      EXPECT_NE(run.out.find("note: " + note + "\n"), std::string::npos) << run.out;
    }
  }
  EXPECT_NE(Tool("preview " + (folder / "Nul.frm").string()).out.find("lbl"), std::string::npos);
  std::ofstream(folder / "Bin.frm", std::ios::binary) << std::string("VERSION\0 5.00\r\n", 15);
  const ToolRun refused = morphel::tool_test::RunTool(folder.string(), "preview Bin.frm");
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_EQ(refused.err, "morphel: Bin.frm:1: NUL byte: this is not a text form file\n");
}

}  // namespace
