// 'morphel show --png': the pictures it draws and the ones it refuses, for forms and sizes far
// past what a designer makes.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "tool_harness.h"

namespace {

namespace fs = std::filesystem;
using morphel::tool_test::RunInShell;
using morphel::tool_test::RunTool;
using morphel::tool_test::Scratch;
using morphel::tool_test::Slurp;
using morphel::tool_test::ToolPath;
using morphel::tool_test::ToolRun;

bool ToolHasQt() {
  return RunTool(Scratch("").string(), "--help").out.find("morphel show") != std::string::npos;
}

struct PngSize {
  std::uint32_t width = 0, height = 0;
  bool operator==(const PngSize&) const = default;
};

// The width and height a PNG's header gives; zero when `bytes` do not start as a PNG does.
PngSize SizeOfPng(const std::string& bytes) {
  if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1A\n") != 0 ||
      bytes.compare(12, 4, "IHDR") != 0) {
    return {};
  }
  const auto word = [&](std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
  };
  return {word(16), word(20)};
}

// A form of `count` controls side by side on the form itself (no container between them).
std::string SideBySideForm(int count) {
  std::string file =
      "VERSION 5.00\r\nBegin VB.Form frmMany\r\n   ClientHeight = 3000\r\n   ClientWidth = "
      "4000\r\n";
  for (int i = 0; i < count; ++i) {
    file += "   Begin VB.Label lbl" + std::to_string(i) + "\r\n      BorderStyle = 1\r\n" +
            "      Height = 30\r\n      Left = " + std::to_string(i % 250 * 15) +
            "\r\n      Top = " + std::to_string(i / 250 % 190 * 15) +
            "\r\n      Width = 30\r\n   End\r\n";
  }
  return file + "End\r\n";
}

// Qt paints the children of one widget one call inside the other, as deep as there are siblings:
// at 30,000 it overflowed the stack of the main thread. The reader takes up to 100,000.
TEST(ToolShow, AFormOfTensOfThousandsOfSideBySideControlsIsDrawn) {
  if (!ToolHasQt()) GTEST_SKIP() << "the tool is built without Qt";
  const auto folder = Scratch("many siblings");
  fs::create_directories(folder);
  std::ofstream(folder / "many.frm", std::ios::binary) << SideBySideForm(40'000);
  const ToolRun run = RunTool(folder.string(), "show many.frm --png many.png --scale 100");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const PngSize size = SizeOfPng(Slurp(folder / "many.png"));
  EXPECT_GT(size.width, 0u);
  EXPECT_GT(size.height, 0u);
}

// A picture is drawn up to a size, so that memory stays bounded: past it the tool says so in
// one line, exit code 1, and writes nothing (an older picture is left as it was). libpng once
// failed on such sizes and the tool reported an empty file as written.
TEST(ToolShow, APictureLargerThanTheToolDrawsIsRefusedAndNothingIsWritten) {
  if (!ToolHasQt()) GTEST_SKIP() << "the tool is built without Qt";
  const auto folder = Scratch("large pictures");
  fs::create_directories(folder);
  // 4000 x 3000 twips: 267 x 200 pixels at 96 dots per inch, without limits of its component.
  std::ofstream(folder / "plain.frm", std::ios::binary) << SideBySideForm(1);
  const std::string limits =
      "pixels; the picture is drawn up to 8192 pixels a side and 16777216 pixels in all (4096 x "
      "4096)\n";
  const struct {
    const char* option;
    const char* size;  // the window after the resize, as the message gives it
  } refused[] = {
      {"--size 8193x100", "8193 x 100"},   {"--size 100x8193", "100 x 8193"},
      {"--size 4097x4096", "4097 x 4096"}, {"--size 16000x16000", "16000 x 16000"},
      {"--size 1000000x1", "1000000 x 1"}, {"--size 1000000x1000000", "1000000 x 1000000"},
      {"--scale 10000", "26700 x 20000"},  {"--scale 3100x100", "8277 x 200"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.option);
    std::ofstream(folder / "old.png") << "older picture";
    const ToolRun refusal =
        RunTool(folder.string(), "show plain.frm --png old.png " + std::string(c.option));
    EXPECT_EQ(refusal.exit_code, 1);
    EXPECT_EQ(refusal.err, "morphel: plain.frm: the window after the resize would be " +
                               std::string(c.size) + " " + limits);
    EXPECT_EQ(refusal.out, "");
    EXPECT_EQ(Slurp(folder / "old.png"), "older picture");
  }
  // The design side too, where the desktop is large enough to hold such a window: here one
  // offscreen screen of 8000 x 6000 pixels, and a form of 6000 x 6000.
  std::ofstream(folder / "screen.json")
      << R"({"screens": [{"name": "large", "x": 0, "y": 0, "width": 8000, "height": 6000,)"
      << R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
  std::ofstream(folder / "huge.frm", std::ios::binary)
      << "VERSION 5.00\r\nBegin VB.Form frmHuge\r\n   ClientHeight = 90000\r\n"
         "   ClientWidth = 90000\r\nEnd\r\n";
  const ToolRun huge =
      RunInShell(folder.string(),
                 "QT_QPA_PLATFORM='offscreen:configfile=" + (folder / "screen.json").string() +
                     "' '" + ToolPath() + "' show huge.frm --png huge.png --scale 50");
  EXPECT_EQ(huge.exit_code, 1);
  EXPECT_EQ(huge.err,
            "morphel: huge.frm: the window at design size would be 6000 x 6000 " + limits);
  EXPECT_FALSE(fs::exists(folder / "huge.png"));

  // At the largest sizes the picture is drawn whole: the design beside the resized window.
  const struct {
    const char* option;
    std::uint32_t width, height;  // of the resized window
  } drawn[] = {{"--size 4096x4096", 4096, 4096}, {"--size 8192x2048", 8192, 2048}};
  for (const auto& c : drawn) {
    SCOPED_TRACE(c.option);
    fs::remove(folder / "new.png");
    const ToolRun run =
        RunTool(folder.string(), "show plain.frm --png new.png " + std::string(c.option));
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const PngSize size = SizeOfPng(Slurp(folder / "new.png"));
    EXPECT_GT(size.width, c.width + 16);
    EXPECT_EQ(size.height, c.height);
  }
}

}  // namespace
