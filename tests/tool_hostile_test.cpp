// Form files written to attack what reads the tool's output: the terminal, an XML reader, the
// form file itself.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tool_harness.h"

namespace {

namespace fs = std::filesystem;
using morphel::tool_test::RunInShell;
using morphel::tool_test::RunTool;
using morphel::tool_test::Scratch;
using morphel::tool_test::Slurp;
using morphel::tool_test::ToolPath;
using morphel::tool_test::ToolRun;
using morphel::tool_test::XmlProblem;

// A form saved as UTF-8 (with the mark editors write) whose texts and names all carry `text`:
// the form's caption, a label's name, caption and tag, a button, a frame, a check box, a menu,
// a tab of a tabbed dialog, grid column captions, and an unknown class.
std::string HostileForm(const std::string& text) {
  std::string in_quotes;  // a quote is written twice inside a string
  std::string name;       // a name is one word
  for (char c : text) {
    in_quotes += c == '"' ? std::string("\"\"") : std::string(1, c);
    if (c != ' ' && c != '\t') name += c;
  }
  const auto quoted = [&] { return "\"" + in_quotes + "\""; };
  std::vector<std::string> lines = {
      "VERSION 5.00",
      "Object = \"{BDC217C8-ED16-11CD-956C-0000C04E4C0A}#1.1#0\"; \"TABCTL32.OCX\"",
      "Begin VB.Form frmHostile",
      "   Caption         =   " + quoted(),
      "   ClientHeight    =   4000",
      "   ClientWidth     =   6000",
      "   ScaleHeight     =   4000",
      "   ScaleWidth      =   6000",
      "   Begin VB.Label lbl" + name,
      "      Caption = " + quoted(),
      "      Tag = " + quoted(),
      "      Height = 300",
      "      Left = 120",
      "      Top = 120",
      "      Width = 1500",
      "   End",
      "   Begin VB.CommandButton cmdGo",
      "      Caption = " + quoted(),
      "      Height = 375",
      "      Left = 1800",
      "      Top = 120",
      "      Width = 1200",
      "   End",
      "   Begin VB.Frame fraBox",
      "      Caption = " + quoted(),
      "      Height = 900",
      "      Left = 120",
      "      Top = 600",
      "      Width = 2800",
      "      Begin VB.CheckBox chkOn",
      "         Caption = " + quoted(),
      "         Height = 255",
      "         Left = 120",
      "         Top = 300",
      "         Width = 2000",
      "      End",
      "   End",
      "   Begin TabDlg.SSTab tabMain",
      "      Height = 1200",
      "      Left = 3100",
      "      Top = 600",
      "      Width = 2800",
      "      Tabs = 2",
      "      TabCaption(0) = " + quoted(),
      "      TabCaption(1) = " + quoted(),
      "   End",
      "   Begin MSFlexGridLib.MSFlexGrid grdRows",
      "      Height = 1000",
      "      Left = 120",
      "      Top = 2000",
      "      Width = 4000",
      "      Cols = 2",
      "      FormatString = \"<" + in_quotes + "|>" + in_quotes + "\"",
      "   End",
      "   Begin Evil" + name + ".Ctl ctlOdd",
      "      Height = 300",
      "      Left = 4300",
      "      Top = 2000",
      "      Width = 1500",
      "   End",
      "   Begin VB.Menu mnuFile",
      "      Caption = " + quoted(),
      "   End",
      "End",
  };
  std::string file = "\xEF\xBB\xBF";
  for (const std::string& line : lines) file += line + "\r\n";
  return file;
}

// The first byte of `text` that a terminal takes as a command: a C0 control other than the
// line ends the tool writes, DEL, a C1 control in UTF-8, or a bidirectional control that turns
// what follows around. Empty when there is none.
std::string TerminalControl(const std::string& text) {
  const auto byte = [&](std::size_t i) {
    return i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const bool c1 = c == 0xC2 && byte(i + 1) >= 0x80 && byte(i + 1) < 0xA0;
    // U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069.
    const bool bidi =
        (c == 0xD8 && byte(i + 1) == 0x9C) ||
        (c == 0xE2 && byte(i + 1) == 0x80 &&
         (byte(i + 2) == 0x8E || byte(i + 2) == 0x8F ||
          (byte(i + 2) >= 0xAA && byte(i + 2) <= 0xAE))) ||
        (c == 0xE2 && byte(i + 1) == 0x81 && byte(i + 2) >= 0xA6 && byte(i + 2) <= 0xA9);
    if ((c < 0x20 && c != '\n') || c == 0x7F || c1 || bidi) {
      return "byte " + std::to_string(c) + " at " + std::to_string(i) +
             " in: " + text.substr(i > 40 ? i - 40 : 0, 80);
    }
  }
  return "";
}

ToolRun InScratch(const std::string& args) {
  return RunTool(Scratch("").string(), args);
}

TEST(ToolHostile, TextFromTheFileCannotDriveTheTerminal) {
  const struct {
    const char* what;
    std::string text;             // as the file holds it
    std::string shown;            // as the tool prints it
    std::string shown_name = {};  // in a name, which has no blanks; empty: `shown`
  } cases[] = {
      {"retitle", "\x1B]0;owned\x07", "\\x1B]0;owned\\x07"},
      {"clear the screen", "\x1B[2J\x1B[H", "\\x1B[2J\\x1B[H"},
      {"forge a line", "\x0B\x0Cmorphel:forged", "\\x0B\\x0Cmorphel:forged"},
      {"back over the text", "ok\x08\x08no", "ok\\x08\\x08no"},
      {"tab", "a\tb", "a\\tb", "ab"},
      {"eight-bit CSI and NEL",
       "\xC2\x9B"
       "2J\xC2\x85",
       "\\u009B2J\\u0085"},
      {"delete", "x\x7F", "x\\x7F"},
      {"print the rest reversed", "abc\u202Edcb", "abc\\u202Edcb"},
      {"isolates", "\u2066a\u2067b\u2068c\u2069", "\\u2066a\\u2067b\\u2068c\\u2069"},
      {"embeddings and marks", "\u202A\u202B\u202C\u202D\u200E\u200F\u061C",
       "\\u202A\\u202B\\u202C\\u202D\\u200E\\u200F\\u061C"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto form = Scratch("hostile.frm");
    std::ofstream(form, std::ios::binary) << HostileForm(c.text);
    for (const char* command : {"preview", "inspect"}) {
      SCOPED_TRACE(command);
      const ToolRun run = InScratch(std::string(command) + " hostile.frm");
      ASSERT_EQ(run.exit_code, 0) << run.err;
      EXPECT_EQ(TerminalControl(run.out), "");
      EXPECT_NE(run.out.find(c.shown), std::string::npos) << run.out;
    }
    // A table row stays one row: the label's name, kind and tag on the line that names it.
    const ToolRun table = InScratch("preview hostile.frm");
    const auto row = table.out.find("lbl" + (c.shown_name.empty() ? c.shown : c.shown_name));
    ASSERT_NE(row, std::string::npos);
    const std::string line = table.out.substr(row, table.out.find('\n', row) - row);
    EXPECT_NE(line.find("VB.Label"), std::string::npos) << line;
    EXPECT_TRUE(line.ends_with(c.shown)) << line;

    // A one-line error quotes the file's text: still one line.
    const auto broken = Scratch("broken.frm");
    std::ofstream(broken, std::ios::binary)
        << "\xEF\xBB\xBFVERSION 5.00\r\nBegin VB.Form f\r\n   " + c.text + "\r\nEnd\r\n";
    const ToolRun error = InScratch("preview broken.frm");
    EXPECT_EQ(error.exit_code, 1);
    EXPECT_EQ(TerminalControl(error.err), "");
    EXPECT_EQ(std::count(error.err.begin(), error.err.end(), '\n'), 1) << error.err;
    const bool ascii = std::all_of(c.text.begin(), c.text.end(),
                                   [](char b) { return static_cast<unsigned char>(b) < 0x80; });
    if (ascii) {
      EXPECT_NE(error.err.find(c.shown), std::string::npos) << error.err;
    }
    EXPECT_EQ(error.out, "");
  }
}

// One very long name or tag is printed whole on its own row; it does not pad every other row of
// the table out to its width (which made a file of a megabyte print gigabytes).
TEST(ToolHostile, ALongNameOrTagWidensOnlyItsOwnRow) {
  const std::string long_name = "lbl" + std::string(20000, 'n');
  const std::string long_tag(20000, 't');
  std::string form =
      "VERSION 5.00\r\nBegin VB.Form frmWide\r\n   ClientHeight = 3000\r\n"
      "   ClientWidth = 4000\r\n   Begin VB.Label " +
      long_name + "\r\n      Tag = \"" + long_tag + "\"\r\n   End\r\n";
  for (int i = 0; i < 200; ++i) {
    form += "   Begin VB.Label lbl" + std::to_string(i) +
            "\r\n      Height = 300\r\n      Width = 900\r\n   End\r\n";
  }
  std::ofstream(Scratch("wide.frm"), std::ios::binary) << form + "End\r\n";
  const ToolRun run = InScratch("preview wide.frm");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  std::istringstream lines(run.out);
  std::size_t rows = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(long_name + " ")) {
      EXPECT_TRUE(line.ends_with(long_tag));
    } else {
      EXPECT_LT(line.size(), 200u) << line.substr(0, 200);
    }
    ++rows;
  }
  EXPECT_EQ(rows, 3u + 201u);  // the form's line, a blank line, the column names; a row each
  EXPECT_LT(run.out.size(), 100000u);  // padded to the name, the rows would take 8 MB
}

TEST(ToolHostile, PicturesOfHostileTextAreWellFormedXml) {
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"noncharacters U+FFFE and U+FFFF",
       "a\xEF\xBF\xBE"
       "b\xEF\xBF\xBF"},
      {"C0 controls", "\x01\x02\x1B[2J\x1F"},
      {"markup", "</text></svg><svg onload=\"x\">"},
      {"a CDATA end and a comment", "]]><!-- x -->"},
      {"entities", "&amp; &#0; &#xFFFE; &bogus;"},
      {"quotes", "'\"\"'"},
      {"C1 and the last plane", "\xC2\x85\xC2\x9F\xF4\x8F\xBF\xBD"},
      {"a lone ampersand mark", "&&&"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto form = Scratch("hostile.frm");
    std::ofstream(form, std::ios::binary) << HostileForm(c.text);
    const auto svg = Scratch("hostile.svg");
    for (const char* size : {"", " --scale 150x80"}) {
      const ToolRun run = InScratch("preview hostile.frm --svg hostile.svg" + std::string(size));
      ASSERT_EQ(run.exit_code, 0) << run.err;
      const std::string picture = Slurp(svg);
      EXPECT_EQ(XmlProblem(picture), "");
      EXPECT_EQ(picture.find("\xEF\xBF\xBE"), std::string::npos);
      EXPECT_EQ(picture.find("\xEF\xBF\xBF"), std::string::npos);
      EXPECT_NE(picture.find("data-name=\"cmdGo\""), std::string::npos);
    }
  }
}

// The tool never destroys its input: a picture named like the form file, by any path, is
// refused and the form file is left as it was.
TEST(ToolHostile, APictureOverTheFormFileIsRefused) {
  const auto folder = Scratch("own");
  fs::create_directories(folder / "sub");
  const auto form = folder / "form.frm";
  fs::copy_file(std::string(MORPHEL_EXAMPLES) + "/forms/customer.frm", form,
                fs::copy_options::overwrite_existing);
  const std::string original = Slurp(form);
  fs::remove(folder / "link.svg");
  fs::remove(folder / "hard.svg");
  fs::create_symlink("form.frm", folder / "link.svg");
  fs::create_hard_link(form, folder / "hard.svg");
  const struct {
    const char* svg;
    const char* message;
  } cases[] = {
      {"form.frm", "form.frm: is the form file itself; the picture would replace it"},
      {"./sub/../form.frm",
       "./sub/../form.frm: is the form file form.frm by another name; the picture would replace "
       "it"},
      {"link.svg",
       "link.svg: is the form file form.frm by another name; the picture would "
       "replace it"},
      {"hard.svg",
       "hard.svg: is the form file form.frm by another name; the picture would "
       "replace it"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.svg);
    const ToolRun run =
        RunTool(folder.string(), "preview form.frm --scale 150 --svg '" + std::string(c.svg) + "'");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err, "morphel: " + std::string(c.message) + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Slurp(form), original);
    EXPECT_TRUE(fs::is_symlink(folder / "link.svg"));
  }
  // Nothing was left behind in the folder.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"form.frm", "hard.svg", "link.svg", "sub"}));
}

TEST(ToolHostile, AFailedWriteSaysWhyAndLeavesNoHalfFile) {
  const auto folder = Scratch("writes");
  fs::create_directories(folder / "a folder");
  fs::copy_file(std::string(MORPHEL_EXAMPLES) + "/forms/customer.frm", folder / "form.frm",
                fs::copy_options::overwrite_existing);
  const struct {
    const char* svg;
    const char* message;
  } cases[] = {
      {"a folder", "a folder: cannot write the picture: is a directory"},
      {"missing/x.svg", "missing/x.svg: cannot write the picture: no such file or directory"},
      {"/dev/full", "/dev/full: cannot write the picture: is a device, not a regular file"},
      {"/dev/stdout", "/dev/stdout: cannot write the picture: is a pipe, not a regular file"},
      {"fifo", "fifo: cannot write the picture: is a pipe, not a regular file"},
      {"to-fifo", "to-fifo: cannot write the picture: is a pipe, not a regular file"},
      {"loop.svg", "loop.svg: cannot write the picture: too many levels of symbolic links"},
  };
  fs::remove(folder / "loop.svg");
  fs::create_symlink("loop.svg", folder / "loop.svg");
  // A named pipe that nobody reads, and a link to it: a write would wait for ever.
  fs::remove(folder / "fifo");
  fs::remove(folder / "to-fifo");
  ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
  fs::create_symlink("fifo", folder / "to-fifo");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.svg);
    const ToolRun run =
        RunInShell(folder.string(), "timeout 60 '" + ToolPath() + "' preview form.frm --svg '" +
                                        std::string(c.svg) + "'");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err, "morphel: " + std::string(c.message) + "\n");
    EXPECT_EQ(run.out, "");
  }
  EXPECT_TRUE(fs::is_directory(folder / "a folder"));
  EXPECT_TRUE(fs::is_empty(folder / "a folder"));
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
  EXPECT_TRUE(fs::is_fifo(folder / "fifo"));
  EXPECT_TRUE(fs::is_symlink(folder / "to-fifo"));
  fs::remove(folder / "fifo");
  fs::remove(folder / "to-fifo");

  // A picture written over an older one replaces it whole, and through a link the file it names.
  std::ofstream(folder / "old.svg") << "old";
  fs::remove(folder / "to-old.svg");
  fs::create_symlink("old.svg", folder / "to-old.svg");
  const ToolRun run = RunTool(folder.string(), "preview form.frm --svg to-old.svg");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(fs::is_symlink(folder / "to-old.svg"));
  EXPECT_EQ(XmlProblem(Slurp(folder / "old.svg")), "");
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++files;
  EXPECT_EQ(files, 5u);  // form.frm, a folder, loop.svg, old.svg, to-old.svg: no temporary file

  // A target whose name is as long as the file system allows still gets its temporary beside it.
  const std::string longest(251, 'n');
  const ToolRun longest_run =
      RunTool(folder.string(), "preview form.frm --svg " + longest + ".svg");
  EXPECT_EQ(longest_run.exit_code, 0) << longest_run.err;
  EXPECT_EQ(XmlProblem(Slurp(folder / (longest + ".svg"))), "");
  fs::remove(folder / (longest + ".svg"));
}

// The commands that build Qt widgets (where Qt is built) keep Qt's own notes off standard error:
// a picture or Designer file written says nothing, and a failure says one line of the tool's.
TEST(ToolHostile, QtCommandsSayOnlyTheToolsOwnLines) {
  const auto folder = Scratch("qt notes");
  fs::create_directories(folder / "a folder");
  fs::copy_file(std::string(MORPHEL_EXAMPLES) + "/forms/customer.frm", folder / "form.frm",
                fs::copy_options::overwrite_existing);
  if (RunTool(folder.string(), "--help").out.find("morphel show") == std::string::npos) {
    GTEST_SKIP() << "the tool is built without Qt";
  }
  for (const std::string command : {"show form.frm --png", "convert form.frm -o"}) {
    SCOPED_TRACE(command);
    const ToolRun written = morphel::tool_test::RunInShell(
        folder.string(), "env -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR '" +
                             morphel::tool_test::ToolPath() + "' " + command + " out.file");
    EXPECT_EQ(written.exit_code, 0);
    EXPECT_EQ(written.err, "");
    EXPECT_TRUE(fs::exists(folder / "out.file"));
    fs::remove(folder / "out.file");
    const ToolRun refused = RunTool(folder.string(), command + " 'a folder'");
    EXPECT_EQ(refused.exit_code, 1);
    EXPECT_TRUE(refused.err.starts_with("morphel: a folder: cannot write the "));
    EXPECT_EQ(std::count(refused.err.begin(), refused.err.end(), '\n'), 1) << refused.err;
    // A named pipe nobody reads is refused at once, not waited on.
    fs::remove(folder / "fifo");
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    const ToolRun piped =
        RunInShell(folder.string(), "timeout 60 '" + ToolPath() + "' " + command + " fifo");
    EXPECT_EQ(piped.exit_code, 1);
    EXPECT_TRUE(piped.err.starts_with("morphel: fifo: cannot write the ")) << piped.err;
    EXPECT_TRUE(piped.err.ends_with(": is a pipe, not a regular file\n")) << piped.err;
    EXPECT_TRUE(fs::is_fifo(folder / "fifo"));
    fs::remove(folder / "fifo");
  }
}

// A limit raised past the memory the process may have, on a device that never ends: the tool
// says so with the file's name, rather than the library's words for the failed allocation.
TEST(ToolHostile, AReadPastTheMemoryThereIsSaysSo) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer's shadow needs more address space than the test allows";
#endif
  const ToolRun run = RunInShell(".", "ulimit -v 1000000; timeout 60 '" + ToolPath() +
                                          "' preview /dev/zero --max-file-size 1048576");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, "morphel: /dev/zero: not enough memory to read the file\n");
  EXPECT_EQ(run.out, "");
}

}  // namespace
