// The tool's command line: one parser for every command, so every command answers alike.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tool_harness.h"

namespace {

using morphel::tool_test::Scratch;
using morphel::tool_test::ToolRun;

ToolRun Tool(const std::string& args) {
  return morphel::tool_test::RunTool(std::string(MORPHEL_EXAMPLES) + "/forms", args);
}

TEST(ToolCommandLine, OptionSpellingsGiveTheSameResult) {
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
  std::filesystem::copy_file(std::string(MORPHEL_EXAMPLES) + "/forms/customer.frm",
                             folder / "-customer.frm",
                             std::filesystem::copy_options::overwrite_existing);
  const ToolRun run =
      morphel::tool_test::RunTool(folder.string(), "preview --json -- -customer.frm");
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(run.out.starts_with("{\"form\": {\"name\": \"frmCustomer\""));
  const ToolRun unknown = morphel::tool_test::RunTool(folder.string(), "preview -customer.frm");
  EXPECT_EQ(unknown.exit_code, 2);
  EXPECT_EQ(unknown.err, "morphel: unknown option '-customer.frm'\n");
}

TEST(ToolCommandLine, UsageErrorsSayWhatIsWrong) {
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
      {"help draw", "unknown command 'draw'; try 'morphel --help'"},
      {"--help preview", "--help takes no arguments"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const ToolRun run = Tool(c.args);
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.err, "morphel: " + std::string(c.message) + "\n");
    EXPECT_EQ(run.out, "");
  }
}

TEST(ToolCommandLine, HelpForOneCommandOrAll) {
  const ToolRun all = Tool("--help");
  ASSERT_EQ(all.exit_code, 0);
  for (const char* command : {"morphel preview FORM.frm", "morphel inspect FORM.frm"}) {
    EXPECT_NE(all.out.find(command), std::string::npos) << command;
  }
  for (const char* args : {"help preview", "preview --help", "preview customer.frm -h"}) {
    SCOPED_TRACE(args);
    const ToolRun one = Tool(args);
    EXPECT_EQ(one.exit_code, 0);
    EXPECT_NE(one.out.find("morphel preview FORM.frm"), std::string::npos);
    EXPECT_NE(one.out.find("--design-screen WxH"), std::string::npos);
    EXPECT_EQ(one.out.find("morphel inspect"), std::string::npos);
    EXPECT_EQ(one.err, "");
  }
}

}  // namespace
