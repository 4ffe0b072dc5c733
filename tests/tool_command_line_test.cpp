// The tool's command line: one parser for every command, so every command answers alike.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "json_reader.h"
#include "tool_harness.h"

namespace {

using morphel::tool_test::Scratch;
using morphel::tool_test::ToolRun;

// Runs the tool among the example forms. RunTool hands `args` to a shell, so '' in a case below
// arrives as an empty word. A relative output name would land among the examples too, which is why
// tests that write files use RunTool with a Scratch folder instead.
ToolRun Tool(const std::string& args) {
  return morphel::tool_test::RunTool(std::string(MORPHEL_EXAMPLES) + "/forms", args);
}

TEST(ToolCommandLine, OptionSpellingsGiveTheSameResult) {
  // The reference run, with each value a word of its own. The others vary the spelling with '=',
  // the order of options and file, and the use of "--"; their output must match this one byte for
  // byte.
  const ToolRun spaced = Tool("preview customer.frm --scale 150x120 --screen 1280x960 --json");
  ASSERT_EQ(spaced.exit_code, 0) << spaced.err;
  for (const char* args : {"preview customer.frm --scale=150x120 --screen=1280x960 --json",
                           "preview --json --scale=150x120 customer.frm --screen 1280x960",
                           "preview --scale 150x120 --screen 1280x960 --json -- customer.frm"}) {
    SCOPED_TRACE(args);
    const ToolRun run = Tool(args);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, spaced.out);
  }
}

TEST(ToolCommandLine, AfterTwoDashesEveryWordIsAFormFile) {
  // A form file whose name starts with a dash is reached only after "--".
  const auto folder = Scratch("dashes");
  std::filesystem::create_directories(folder);
  // Without overwrite_existing, copy_file fails when the target exists, as it would if the test
  // ran twice in one process.
  std::filesystem::copy_file(std::string(MORPHEL_EXAMPLES) + "/forms/customer.frm",
                             folder / "-customer.frm",
                             std::filesystem::copy_options::overwrite_existing);
  const ToolRun run =
      morphel::tool_test::RunTool(folder.string(), "preview --json -- -customer.frm");
  EXPECT_EQ(run.exit_code, 0) << run.err;
  // The name comes from inside the form, so it shows that the dashed file was really opened and
  // read.
  EXPECT_EQ(morphel::tool_test::ParseJson(run.out)["form"]["name"].text, "frmCustomer");
  // The same word without "--" is an unknown option, even though a file of that name lies in the
  // folder.
  const ToolRun unknown = morphel::tool_test::RunTool(folder.string(), "preview -customer.frm");
  EXPECT_EQ(unknown.exit_code, 2);
  EXPECT_EQ(unknown.err, "morphel: unknown option '-customer.frm'\n");
}

TEST(ToolCommandLine, UsageErrorsSayWhatIsWrong) {
  // Messages stand here without the "morphel: " before them and the line end after them, which the
  // loop adds. Several values sit just past a limit, such as 0 and 1048577 for a range of 1 to
  // 1048576; others, such as 64MB, begin with a good number but are not one as a whole.
  const struct {
    const char* args;
    const char* message;  // on stderr, exit code 2, nothing on stdout
  } cases[] = {
      {"preview customer.frm --scale 50 --scale 60", "option --scale given twice"},
      {"preview customer.frm --json --json", "option --json given twice"},
      {"preview customer.frm --svg a.svg --svg=b.svg", "option --svg given twice"},
      {"preview customer.frm --json=yes", "option --json takes no value"},
      {"preview customer.frm --scale=",
       "option --scale needs PCT or WPCTxHPCT (percent above 0), "
       "got ''"},
      {"preview customer.frm --screen 0x0",
       "option --screen needs a width and a height above 0, got '0x0'"},
      {"preview customer.frm --size -5x100",
       "option --size needs a width and a height above 0, got '-5x100'"},
      {"preview customer.frm --design-screen 1024",
       "option --design-screen needs WIDTHxHEIGHT "
       "in whole numbers, got '1024'"},
      {"preview customer.frm --size 2000000x100",
       "option --size takes at most 1000000 each way, got '2000000x100'"},
      {"preview customer.frm --scale 20000",
       "option --scale takes at most 10000 percent, got "
       "'20000'"},
      {"preview customer.frm --scale nan",
       "option --scale needs PCT or WPCTxHPCT (percent above "
       "0), got 'nan'"},
      {"preview customer.frm --size 9000x7000 --scale 50", "give one of --size and --scale, once"},
      {"preview customer.frm report.frm", "one form file only; 'report.frm' is one too many"},
      {"preview customer.frm -- --json", "one form file only; '--json' is one too many"},
      {"preview --svg", "option --svg needs a value"},
      {"preview customer.frm --svg=", "option --svg needs a file name"},
      // An option of another command; --svg is preview's alone in every build (--scale is
      // also 'show''s where Qt is built).
      {"inspect customer.frm --svg x.svg", "option --svg belongs to 'preview'"},
      {"preview customer.frm --max-file-size 0",
       "option --max-file-size needs whole megabytes from 1 to 1048576, got '0'"},
      {"inspect customer.frm --max-file-size=-3",
       "option --max-file-size needs whole megabytes from 1 to 1048576, got '-3'"},
      {"check customer.frm --max-file-size 1.5",
       "option --max-file-size needs whole megabytes from 1 to 1048576, got '1.5'"},
      {"preview customer.frm --max-file-size 1048577",
       "option --max-file-size needs whole megabytes from 1 to 1048576, got '1048577'"},
      {"inspect customer.frm --max-file-size=",
       "option --max-file-size needs whole megabytes from 1 to 1048576, got ''"},
      {"check customer.frm --max-file-size 64MB",
       "option --max-file-size needs whole megabytes from 1 to 1048576, got '64MB'"},
      {"preview ''", "an empty name is no form file"},
      {"check customer.frm -- ''", "an empty name is no form file, folder or project"},
      {"help draw", "unknown command 'draw'; try 'morphel --help'"},
      {"--help preview", "--help takes no arguments"},
      {"--version preview", "--version takes no arguments"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const ToolRun run = Tool(c.args);
    EXPECT_EQ(run.exit_code, 2);
    // Comparing the whole of stderr, not searching it, also rules out a second line such as a
    // usage text.
    EXPECT_EQ(run.err, "morphel: " + std::string(c.message) + "\n");
    EXPECT_EQ(run.out, "");
  }
}

// A small form padded with code after its End to exactly `bytes` bytes.
void WriteFormOfSize(const std::filesystem::path& path, std::size_t bytes) {
  std::string text =
      "VERSION 5.00\r\nBegin VB.Form frmBig\r\n   ClientHeight = 3600\r\n"
      "   ClientWidth = 4800\r\n   Begin VB.CommandButton cmdOK\r\n      Height = 375\r\n"
      "      Width = 1200\r\n   End\r\nEnd\r\nAttribute VB_Name = \"frmBig\"\r\n";
  // Each filler line is 80 bytes: an apostrophe and a blank, 76 letters and the line end. The
  // apostrophe makes it a Basic comment.
  const std::string line = "' " + std::string(76, 'x') + "\r\n";
  while (text.size() + line.size() <= bytes) text += line;
  // The last comment line fills the rest, less one byte for its apostrophe. For 1048576 bytes, the
  // 199 of the form and 13104 filler lines leave 57: the apostrophe and 56 letters. The lines
  // before it must leave at least one byte, since the subtraction is unsigned.
  text += "'" + std::string(bytes - text.size() - 1, 'y');
  std::ofstream(path, std::ios::binary) << text;
}

TEST(ToolCommandLine, MaxFileSizeMovesTheReadersLimit) {
  // One megabyte as the option counts it, 1048576 bytes, the same number the refusal below quotes.
  constexpr std::size_t kMegabyte = 1 << 20;
  const auto folder = Scratch("max_file_size");
  std::filesystem::create_directories(folder);
  WriteFormOfSize(folder / "exact.frm", kMegabyte);
  WriteFormOfSize(folder / "over.frm", kMegabyte + 1);
  const auto run = [&](const std::string& args) {
    return morphel::tool_test::RunTool(folder.string(), args);
  };
  // Shared by both forms of refusal: after "morphel: " on stderr for a command of one file, and
  // after "refused  " in the report of 'check'.
  const std::string too_large = "over.frm: the file is too large: more than 1048576 bytes";

  // Commands of one file: the reader's line on stderr, exit code 1, and nothing written.
  struct OneFile {
    std::string args;    // the file comes first, then the rest
    std::string output;  // the file it writes; empty: none
  };
  std::vector<OneFile> commands = {{"preview FILE --json --svg out.svg", "out.svg"},
                                   {"inspect FILE", ""}};
  // These two commands are not in every build, so the tool's own help decides whether they are
  // tried.
  if (run("--help").out.find("morphel convert") != std::string::npos) {
    commands.push_back({"convert FILE -o out.ui", "out.ui"});
    commands.push_back({"show FILE --png out.png", "out.png"});
  }
  for (const OneFile& command : commands) {
    // Puts a file and a limit into the command: "inspect FILE" with over.frm and 1 becomes
    // "inspect over.frm --max-file-size 1". It works on a copy, so the placeholder is there again
    // for the next call. Every entry must contain FILE, or the replace throws.
    const auto with = [&](std::string_view file, std::string_view limit) {
      std::string args = command.args;
      args.replace(args.find("FILE"), 4, file);
      return args + " --max-file-size " + std::string(limit);
    };
    SCOPED_TRACE(command.args);
    const ToolRun refused = run(with("over.frm", "1"));
    EXPECT_EQ(refused.exit_code, 1);
    EXPECT_EQ(refused.err, "morphel: " + too_large + "\n");
    EXPECT_EQ(refused.out, "");
    if (!command.output.empty()) {
      EXPECT_FALSE(std::filesystem::exists(folder / command.output));
    }
    // A file of the limit exactly is within it; a raised limit lets the larger one in.
    for (const auto& [file, limit] : {std::pair{"exact.frm", "1"}, std::pair{"over.frm", "2"}}) {
      const ToolRun read = run(with(file, limit));
      EXPECT_EQ(read.exit_code, 0) << file << ": " << read.err;
      EXPECT_EQ(read.err.find("morphel:"), std::string::npos) << read.err;  // Qt may warn
      // A command that writes no file must at least print something, or a run that did nothing
      // would pass.
      EXPECT_FALSE(read.out.empty() && command.output.empty());
      if (!command.output.empty()) {
        EXPECT_TRUE(std::filesystem::exists(folder / command.output));
        // Removed after each run, so that finding the file next time proves that run wrote it.
        std::filesystem::remove(folder / command.output);
      }
    }
  }

  // 'check' refuses that form alone and goes on with the others.
  const ToolRun check = run("check exact.frm over.frm --jobs 1 --max-file-size 1");
  // One refused form is enough for exit code 1, though the other was read. The refusal is looked
  // for on stdout, as part of the report.
  EXPECT_EQ(check.exit_code, 1);
  EXPECT_NE(check.out.find("read     exact.frm"), std::string::npos) << check.out;
  EXPECT_NE(check.out.find("refused  " + too_large + "\n"), std::string::npos) << check.out;
  EXPECT_NE(check.out.find("2 forms: 1 read, 1 refused"), std::string::npos) << check.out;
  const ToolRun check_raised = run("check exact.frm over.frm --max-file-size 2");
  EXPECT_EQ(check_raised.exit_code, 0) << check_raised.out;
  EXPECT_NE(check_raised.out.find("2 forms: 2 read, 0 refused"), std::string::npos);
}

TEST(ToolCommandLine, HelpForOneCommandOrAll) {
  const ToolRun all = Tool("--help");
  ASSERT_EQ(all.exit_code, 0);
  for (const char* command : {"morphel preview FORM.frm", "morphel inspect FORM.frm"}) {
    EXPECT_NE(all.out.find(command), std::string::npos) << command;
  }
  // Three ways to ask for one command's help. In the last, -h wins over the form file named before
  // it, so the help is printed and no preview.
  for (const char* args : {"help preview", "preview --help", "preview customer.frm -h"}) {
    SCOPED_TRACE(args);
    const ToolRun one = Tool(args);
    EXPECT_EQ(one.exit_code, 0);
    EXPECT_NE(one.out.find("morphel preview FORM.frm"), std::string::npos);
    EXPECT_NE(one.out.find("--design-screen WxH"), std::string::npos);
    // The full help names 'inspect' as well, so its absence shows that the text was cut down to
    // the one command.
    EXPECT_EQ(one.out.find("morphel inspect"), std::string::npos);
    EXPECT_EQ(one.err, "");
  }
}

}  // namespace
