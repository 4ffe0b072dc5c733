// The tool on form files as real projects hold them: layouts against values worked out by hand,
// and damaged files answered with one line and exit code 1.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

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
  return morphel::tool_test::RunTool(std::string(MORPHEL_FIXTURES) + "/realistic", args);
}

// The first control of that name and index (JSON text: "null" for none) in the tool's JSON;
// missing when there is none.
Json ControlOf(const std::string& json, std::string_view name, std::string_view index = "null") {
  const Json wanted_index = ParseJson(index);
  const Json document = ParseJson(json);
  for (const Json& control : document["controls"].items) {
    if (control["name"].text == name && control["index"] == wanted_index) return control;
  }
  return Json::Missing();
}

Json FormOf(const std::string& json) {
  return ParseJson(json)["form"];
}

// Layouts the tool previews, against values worked out by hand: each row names a command, the
// form ("") or a control of its JSON (with its index: "null" for none), and members it must hold.
TEST(ToolRealistic, PreviewsAgainstLayoutsWorkedOutByHand) {
  const std::string customer = "'" + std::string(MORPHEL_EXAMPLES) + "/forms/customer.frm'";
  const struct {
    std::string args;
    std::string_view control, index;
    std::string_view members;
  } rows[] = {
      // Inner 6000 x 4500 twips are 400 x 300 pixels; 150% of them is 600 x 450.
      {"preview frmPaint.frm --scale 150 --json", "", "null",
       R"({"scale_width": 600, "scale_height": 450, "width_percent": 150, "height_percent": 150})"},
      // 1200, 3900, 2700, 285 twips are 80, 260, 180, 19 pixels; times 1.5, truncated.
      {"preview frmPaint.frm --scale 150 --json", "txtNote", "null",
       R"({"left": 120, "top": 390, "width": 270, "height": 28, "x1": null, "y1": null,
           "x2": null, "y2": null, "font_size": 12.375})"},
      // Lines are written in pixels: (80, 250)-(380, 250).
      {"preview frmPaint.frm --scale 150 --json", "linBase", "null",
       R"({"left": null, "top": null, "width": null, "height": null, "x1": 120, "y1": 375,
           "x2": 570, "y2": 375, "font_size": null})"},
      // Inside a pixel-mode picture box: 63 pixels is 94.5; a button 60 twips in is 4 pixels, 6.
      {"preview frmPaint.frm --scale 150 --json", "linDivider", "null",
       R"({"x1": 94, "y1": 0, "x2": 94, "y2": 450})"},
      {"preview frmPaint.frm --scale 150 --json", "cmdTool", "1",
       R"({"container": "picTools", "left": 6, "top": 48, "width": 84})"},
      // A tabbed dialog keeps its hidden tabs parked 75000 to the left: -73200 is 1800 in, which
      // becomes 2700, so -72300.
      {"preview frmOptions.frm --scale 150 --json", "txtLimit", "null",
       R"({"left": -72300, "top": 1080})"},
      {"preview frmOptions.frm --scale 150 --json", "fraColors", "null",
       R"({"left": -74640, "top": 900})"},
      // On the shown tab: 1440 x 1.5 and 3735 x 1.5 = 5602.5.
      {"preview frmOptions.frm --scale 150 --json", "txtName", "null",
       R"({"left": 2160, "top": 1080, "width": 5602})"},
      {"preview frmOptions.frm --scale 150 --json", "optColor", "2",
       R"({"container": "fraColors"})"},
      // Saved with another tab in front: the second tab's frame is shown and moves; the first
      // tab's text box stays parked: -73560 is 1440 in, which becomes 2160, so -72840.
      {"preview frmPrefs.frm --scale 150 --json", "fraColors", "null",
       R"({"left": 360, "top": 900})"},
      {"preview frmPrefs.frm --scale 150 --json", "txtName", "null",
       R"({"left": -72840, "top": 1080})"},
      // A maximized form grows from its design size: designed at 9000 x 6195 inside, opened
      // maximized on 1024 x 768: 15240 x 11115 inside, so 169% and 179% (whole percentages);
      // 120 x 1.69 = 202.8, 3255 x 1.79 = 5826.45.
      {"preview frmOrders.frm --json", "", "null",
       R"({"scale_width": 15240, "scale_height": 11115, "width_percent": 169,
           "height_percent": 179, "window_state": 2})"},
      {"preview frmOrders.frm --json", "grdOrders", "null",
       R"({"left": 202, "top": 214, "width": 14829, "height": 5826})"},
      // The size limits of the file's component: 300% asks for 14520 x 11205; MaxFormWidth 10000
      // and MaxFormHeight 8000 hold it, so the inner area is 9880 x 7595: 206% and 211% (whole
      // percentages, half to even), positions truncated.
      {"preview " + customer + " --scale 300 --json", "", "null",
       R"({"width": 10000, "height": 8000, "scale_width": 9880, "scale_height": 7595,
           "width_percent": 206, "height_percent": 211})"},
      // 1440 * 2.06 = 2966.4, 720 * 2.11 = 1519.2, 3120 * 2.06 = 6427.2, 288 * 2.11 = 607.68.
      {"preview " + customer + " --scale 300 --json", "txtName", "null",
       R"({"left": 2966, "top": 1519, "width": 6427, "height": 607})"},
  };
  std::map<std::string, ToolRun> runs;  // each command once
  for (const auto& row : rows) {
    SCOPED_TRACE(row.args + (row.control.empty() ? " form" : " " + std::string(row.control)));
    auto [at, first] = runs.try_emplace(row.args);
    if (first) at->second = Tool(row.args);
    const ToolRun& run = at->second;
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const Json part =
        row.control.empty() ? FormOf(run.out) : ControlOf(run.out, row.control, row.index);
    EXPECT_TRUE(HasMembers(part, row.members));
  }
}

TEST(ToolRealistic, InvisibleControlsAndMenus) {
  const ToolRun run = Tool("preview frmMain.frm --scale 150 --json");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  // Invisible at run time: where the designer left them, no size, nothing to show or hide.
  for (const char* name : {"dlgFile", "tmrAutoSave", "imlToolbar"}) {
    SCOPED_TRACE(name);
    const Json line = ControlOf(run.out, name);
    EXPECT_TRUE(HasMembers(line, "{\"container\": null}"));
    EXPECT_TRUE(HasMembers(line, "{\"width\": null, \"height\": null}"));
    EXPECT_TRUE(HasMembers(line, "{\"visible\": null}"));
  }
  EXPECT_TRUE(HasMembers(ControlOf(run.out, "dlgFile"), "{\"left\": 6960, \"top\": 4200}"));
  // Menus have no geometry; the hidden recent-file entries stay hidden.
  EXPECT_TRUE(
      HasMembers(ControlOf(run.out, "mnuEditInsertTime"),
                 "{\"left\": null, \"top\": null, \"width\": null, \"height\": null, \"x1\": null, "
                 "\"y1\": null, \"x2\": null, \"y2\": null, \"font_size\": null}"));
  EXPECT_TRUE(HasMembers(ControlOf(run.out, "mnuFileRecent", "1"), "{\"visible\": false}"));
  // 480 x 1.5 and 4575 x 1.5 = 6862.5.
  EXPECT_TRUE(HasMembers(ControlOf(run.out, "txtDoc"),
                         "{\"left\": 0, \"top\": 720, \"width\": 11520, "
                         "\"height\": 6862}"));
}

TEST(ToolRealistic, PictureShowsListViewHeadersOfBothShapes) {
  // Headers straight in the block (frmBrowse) and inside a ColumnHeaders group (frmKunde).
  for (const auto& [file, first, last] : {std::tuple{"frmBrowse.frm", ">Name<", ">Modified<"},
                                          std::tuple{"frmKunde.frm", ">Straße<", ">Ort<"}}) {
    SCOPED_TRACE(file);
    const auto svg = Scratch("headers.svg");
    const ToolRun run = Tool(std::string("preview ") + file + " --svg '" + svg.string() + "'");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::string picture = Slurp(svg);
    // The header texts are searched with > and < around them, so each has to be the whole content
    // of an element, and the ß checks a letter outside ASCII.
    EXPECT_EQ(morphel::tool_test::XmlProblem(picture), "");
    EXPECT_NE(picture.find(first), std::string::npos);
    EXPECT_NE(picture.find(last), std::string::npos);
  }
}

TEST(ToolRealistic, EveryFileInspectsAndPreviews) {
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(MORPHEL_FIXTURES) + "/realistic")) {
    const std::string file = entry.path().filename().string();
    SCOPED_TRACE(file);
    const ToolRun inspect = Tool("inspect '" + file + "'");
    EXPECT_EQ(inspect.exit_code, 0) << inspect.err;
    const ToolRun preview = Tool("preview '" + file + "' --scale 150 --json --svg '" +
                                 Scratch("out.svg").string() + "'");
    EXPECT_EQ(preview.exit_code, 0) << preview.err;
    Json document;
    EXPECT_NO_THROW(document = ParseJson(preview.out)) << preview.out.substr(0, 80);
    EXPECT_EQ(document["form"].kind, Json::Kind::kObject);
    EXPECT_EQ(document["controls"].kind, Json::Kind::kArray);
    const std::string picture = Slurp(Scratch("out.svg"));
    EXPECT_NE(picture.find("</svg>"), std::string::npos);
    EXPECT_EQ(morphel::tool_test::XmlProblem(picture), "");
  }
}

TEST(ToolRealistic, DamagedFilesGiveOneLineAndExitCodeOne) {
  const std::string setup = Slurp(std::string(MORPHEL_FIXTURES) + "/realistic/frmSetup.frm");
  std::string without_last_end = setup;
  // Takes out the 5 characters \r\nEnd that close the form and leaves the Attribute lines in
  // place. If the fixture no longer held this text, find would give npos and erase would throw.
  without_last_end.erase(without_last_end.find("\r\nEnd\r\nAttribute"), 5);
  // The length is passed because the literal holds NUL bytes; without it the string would end
  // after "lt".
  std::string frx("lt\0\0\x28\0\0\0BM", 10);
  for (int i = 0; i < 512; ++i) frx.push_back(static_cast<char>((i * 37) & 0xFF));
  std::string garbage;
  // The values run from 1 to 255 and never reach 0, so this input gets past the NUL check that
  // stops the .frx case and is refused for its missing VERSION.
  for (int i = 0; i < 2048; ++i) garbage.push_back(static_cast<char>(1 + (i * 131) % 255));
  const struct {
    const char* file;
    std::string bytes;
    std::string message;  // after "morphel: <path>"
  } cases[] = {
      {"empty.frm", "", ": not a form file: it does not start with 'VERSION'"},
      {"cut.frm", setup.substr(0, setup.size() / 2),
       ":65: expected 'Name = value', found 'Height'"},
      {"no_end.frm", without_last_end, ":2: 'Begin VB.Form frmSetup' has no 'End'"},
      {"frmSetup.frx", frx, ":1: NUL byte: this is not a text form file"},
      {"garbage.frm", garbage, ":1: not a form file: it does not start with 'VERSION'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const auto path = Scratch(c.file);
    // Binary mode keeps the \r\n pairs and raw bytes as they are. The stream is a temporary, so it
    // is flushed and closed at the end of this statement, before the tool opens the file.
    std::ofstream(path, std::ios::binary) << c.bytes;
    for (const char* command : {"preview --json", "inspect"}) {
      const ToolRun run = Tool(std::string(command) + " '" + path.string() + "'");
      EXPECT_EQ(run.exit_code, 1);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, "morphel: " + path.string() + c.message + "\n");
    }
  }
}

}  // namespace

namespace {

// The first line of a table, and the line of the control named `name`.
std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}
std::string RowOf(const std::string& table, const std::string& name) {
  // The newline in front ties the name to the start of a row, and the space behind it keeps a name
  // from matching a longer one that begins the same way.
  const auto at = table.find("\n" + name + " ");
  if (at == std::string::npos) return "<no " + name + ">";
  return table.substr(at + 1, table.find('\n', at + 1) - at - 1);
}

TEST(ToolRealistic, TheTableSaysUnitsWindowStateAndClamps) {
  const std::string examples = std::string(MORPHEL_EXAMPLES) + "/forms/";
  const struct {
    std::string args;
    std::string header;
  } cases[] = {
      {"preview '" + examples + "customer.frm' --scale 300",
       "Form frmCustomer: 10000 x 8000 twips outer, inner 9880 x 7595 twips (206% x 211% of "
       "design); clamped to MaxFormWidth 10000 and MaxFormHeight 8000"},
      {"preview '" + examples + "customer.frm' --size 3000x9000",
       "Form frmCustomer: 4000 x 8000 twips outer, inner 3880 x 7595 twips (81% x 211% of "
       "design); clamped to MinFormWidth 4000 and MaxFormHeight 8000"},
      {"preview '" + examples + "report.frm' --scale 200",
       "Form frmReport: 14520 x 11205 twips outer, inner 960 x 720 pixels (200% x 200% of design)"},
      // Saved maximized: a size asked for is the normal window's, at the percentage asked.
      {"preview frmOrders.frm --scale 120",
       "Form frmOrders: 10920 x 7839 twips outer, inner 10800 x 7434 twips (120% x 120% of "
       "design), saved maximized, shown normal at the size asked"},
      {"preview mdiMain.frm --scale 100",
       "Form mdiMain: 9930 x 7740 twips outer, inner 9600 x 5850 twips (100% x 100% of design), "
       "saved maximized, shown normal at the size asked"},
      {"preview frmOrders.frm --size 9000x7000",
       "Form frmOrders: 9000 x 7000 twips outer, inner 8880 x 6595 twips (99% x 106% of "
       "design), saved maximized, shown normal at the size asked"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const ToolRun run = Tool(c.args);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(FirstLine(run.out), c.header);
  }
  const ToolRun maximized = Tool("preview frmOrders.frm --scale 120 --json");
  EXPECT_TRUE(HasMembers(FormOf(maximized.out),
                         "{\"window_state\": 0, \"unit\": \"twips\", \"saved_window_state\": 2}"));
  const ToolRun clamped = Tool("preview '" + examples + "customer.frm' --scale 300 --json");
  EXPECT_TRUE(HasMembers(FormOf(clamped.out),
                         "{\"clamped\": [\"MaxFormWidth 10000\", \"MaxFormHeight 8000\"]}"));
}

TEST(ToolRealistic, TheTableShowsLineEndsUnitsAndParkedControlsInTheirColumns) {
  const std::string examples = std::string(MORPHEL_EXAMPLES) + "/forms/";
  const ToolRun report = Tool("preview '" + examples + "report.frm' --scale 200");
  ASSERT_EQ(report.exit_code, 0) << report.err;
  EXPECT_NE(
      report.out.find("\nname          kind                      container  unit        left  "
                      "top  width  height  font  visible  parked  tag\n"),
      std::string::npos)
      << report.out;
  // A line's two ends, in its container's unit: a user scale inside the picture box.
  EXPECT_EQ(RowOf(report.out, "linRule"),
            "linRule       VB.Line                   frmReport  pixels      16,64 → 944,64        "
            "       -  yes");
  EXPECT_NE(RowOf(report.out, "linTrend").find("picChart   user units  10,90 → 190,24"),
            std::string::npos);
  EXPECT_TRUE(RowOf(report.out, "lblTitle").ends_with("yes              ex_left ex_top ex_height"));
  const ToolRun json = Tool("preview '" + examples + "report.frm' --json");
  EXPECT_TRUE(HasMembers(ControlOf(json.out, "linTrend"), "{\"unit\": \"user units\"}"));
  EXPECT_TRUE(HasMembers(ControlOf(json.out, "picChart"), "{\"unit\": \"pixels\"}"));

  const ToolRun options = Tool("preview frmOptions.frm");
  ASSERT_EQ(options.exit_code, 0) << options.err;
  EXPECT_TRUE(RowOf(options.out, "txtLimit").ends_with("yes      yes"))
      << RowOf(options.out, "txtLimit");
  EXPECT_TRUE(HasMembers(ControlOf(Tool("preview frmOptions.frm --json").out, "txtLimit"),
                         "{\"parked\": true}"));
}

}  // namespace
