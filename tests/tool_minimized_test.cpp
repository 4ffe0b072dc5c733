// A form saved minimized previews at its design size, saying it was saved minimized.

#include <gtest/gtest.h>

#include <fstream>

#include "tool_harness.h"

namespace morphel::tool_test {
namespace {

// Writes one small form to a scratch folder, runs the tool on it for text, JSON and SVG output,
// and compares the results with fixed strings. The outer size comes from the form's own offsets:
// 3600 + 2 * 60 = 3720 wide, 1800 + 345 + 60 = 2205 high.
constexpr std::string_view kMinimized =
    "VERSION 5.00\r\n"
    "Begin VB.Form frmMin\r\n"
    "   Caption         =   \"Minimized\"\r\n"
    "   ClientHeight    =   1800\r\n"
    "   ClientLeft      =   60\r\n"
    "   ClientTop       =   345\r\n"
    "   ClientWidth     =   3600\r\n"
    "   WindowState     =   1  'Minimized\r\n"
    "   Begin VB.CommandButton cmdOK\r\n"
    "      Caption         =   \"OK\"\r\n"
    "      Height          =   375\r\n"
    "      Left            =   120\r\n"
    "      Top             =   120\r\n"
    "      Width           =   1215\r\n"
    "   End\r\n"
    "End\r\n";

// Without a newline, find gives npos and the whole text comes back.
std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

TEST(ToolMinimized, AFormSavedMinimizedPreviewsAtItsDesignSize) {
  const auto folder = Scratch("minimized");
  std::filesystem::create_directories(folder);
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // tool reads it; binary mode keeps the CRLF endings.
  std::ofstream(folder / "min.frm", std::ios::binary) << kMinimized;
  // Scaling leaves the frame alone: 3600 * 1.5 + 120 = 5520 and 1800 * 1.5 + 405 = 3105.
  const struct {
    std::string args;
    std::string first_line;
  } cases[] = {
      {"preview min.frm",
       "Form frmMin: 3720 x 2205 twips outer, inner 3600 x 1800 twips (100% x 100% of design), "
       "saved minimized, shown normal at its design size"},
      {"preview min.frm --scale 150",
       "Form frmMin: 5520 x 3105 twips outer, inner 5400 x 2700 twips (150% x 150% of design), "
       "saved minimized, shown normal at the size asked"},
      {"check min.frm", "read     min.frm  100% x 100%  1 control"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const ToolRun run = RunTool(folder.string(), c.args);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(FirstLine(run.out), c.first_line);
  }
  const ToolRun json = RunTool(folder.string(), "preview min.frm --json");
  // Matched as raw text, so member order and spacing count; window_state is the state shown,
  // saved_window_state the one in the file.
  EXPECT_NE(
      json.out.find("\"width\": 3720, \"height\": 2205, \"scale_width\": 3600, "
                    "\"scale_height\": 1800, \"width_percent\": 100, \"height_percent\": 100, "
                    "\"window_state\": 0, \"unit\": \"twips\", \"saved_window_state\": 1"),
      std::string::npos)
      << json.out;
  const ToolRun svg = RunTool(folder.string(), "preview min.frm --svg min.svg");
  ASSERT_EQ(svg.exit_code, 0) << svg.err;
  EXPECT_NE(
      Slurp(folder / "min.svg").find("Design: 3720 x 2205 twips, 100% x 100%, saved minimized"),
      std::string::npos);
}

}  // namespace
}  // namespace morphel::tool_test
