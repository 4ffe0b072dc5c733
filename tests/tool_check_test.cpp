// 'morphel check': a project's forms read at once, one line each, in the order they were named.

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "frx_corpus.h"
#include "json_reader.h"
#include "tool_harness.h"

namespace {

namespace fs = std::filesystem;
using morphel::tool_test::HasMembers;
using morphel::tool_test::Json;
using morphel::tool_test::ParseJson;
using morphel::tool_test::RunInShell;
using morphel::tool_test::RunTool;
using morphel::tool_test::Scratch;
using morphel::tool_test::ToolRun;

ToolRun Tool(const std::string& args) {
  return RunTool(std::string(MORPHEL_FIXTURES) + "/tool", args);
}

// The summary without its timing, which differs from run to run.
std::string WithoutTime(std::string text) {
  return std::regex_replace(text, std::regex(R"( \([0-9.]+ s, [0-9]+ threads?\))"), "");
}

TEST(ToolCheck, AProjectsFormsOneLineEachInTheProjectsOrder) {
  // Either slash, paths relative to the project in any letter case, other lines of the project
  // ignored; a form the project names but the disk lacks is refused like any other.
  const ToolRun run = Tool("check project/App.vbp");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(WithoutTime(run.out),
            "read     project/Forms/frmStart.frm   100% x 100%  1 control\n"
            "read     project/Forms/frmSecond.frm  100% x 100%  1 control\n"
            "refused  project/Broken.frm:3: string not closed in property 'Caption'\n"
            "refused  project/Forms/frmGone.frm: cannot open the file: no such file\n"
            "4 forms: 2 read, 2 refused; 0 with findings at 50%, 150%; 0 not at 100% x 100% at "
            "design size\n");
  // Without a refused form, exit code 0; a form named twice is read once.
  const ToolRun good = Tool("check project/Forms project/Forms/frmStart.frm");
  EXPECT_EQ(good.exit_code, 0) << good.err;
  EXPECT_EQ(WithoutTime(good.out),
            "read     project/Forms/frmSecond.frm  100% x 100%  1 control\n"
            "read     project/Forms/frmStart.frm   100% x 100%  1 control\n"
            "2 forms: 2 read, 0 refused; 0 with findings at 50%, 150%; 0 not at 100% x 100% at "
            "design size\n");
}

TEST(ToolCheck, WhatScalingDidThatTheDesignDidNot) {
  // At half size: a one-pixel bar goes to width 0, a button that keeps its size hangs out of the
  // form, a 6-point font falls to 3 points. At 150% nothing goes wrong.
  const ToolRun run = Tool("check scaling_faults.frm --json");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const Json document = ParseJson(run.out);
  EXPECT_EQ(document["forms"][0]["scales"],
            ParseJson("[{\"width_scale\": 50, \"height_scale\": 50, \"width_percent\": 50, "
                      "\"height_percent\": 50, \"clamped\": [], \"zero_size\": [\"picRule\"], "
                      "\"outside\": [\"cmdFixed in frmFaults\"], \"small_fonts\": "
                      "[\"lblSmall 3\"]}, "
                      "{\"width_scale\": 150, \"height_scale\": 150, \"width_percent\": 150, "
                      "\"height_percent\": 150, \"clamped\": [], \"zero_size\": [], "
                      "\"outside\": [], \"small_fonts\": []}]"));
  EXPECT_TRUE(HasMembers(document["summary"],
                         "{\"forms\": 1, \"read\": 1, \"refused\": 0, "
                         "\"with_findings\": 1, \"not_at_design_size\": 0}"));
  EXPECT_EQ(document["summary"]["seconds"].kind, Json::Kind::kNumber);
  const ToolRun text = Tool("check scaling_faults.frm --scale 150,50x60");
  EXPECT_EQ(WithoutTime(text.out),
            "read     scaling_faults.frm  100% x 100%  4 controls  at 50% x 60%: 1 at size 0 "
            "(picRule), 1 outside its container (cmdFixed in frmFaults), 1 font below 4 points "
            "(lblSmall 3)\n"
            "1 form: 1 read, 0 refused; 1 with findings at 150%, 50% x 60%; 0 not at 100% x "
            "100% at design size\n");
}

TEST(ToolCheck, ByDefaultOneThreadForEachCoreItMayRunOn) {
  // The tool started from a process pinned to one or two of its cores, as taskset pins it: four
  // forms are read on as many threads as it has cores, not as many as the machine has.
  cpu_set_t all;
  CPU_ZERO(&all);
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  cpu_set_t pinned;
  CPU_ZERO(&pinned);
  int kept = 0;
  for (int cpu = 0; cpu < CPU_SETSIZE && kept < 2; ++cpu) {
    if (CPU_ISSET(cpu, &all)) {
      CPU_SET(cpu, &pinned);
      ++kept;
    }
  }
  ASSERT_EQ(sched_setaffinity(0, sizeof pinned, &pinned), 0);
  const ToolRun run = Tool("check project/App.vbp --json");
  ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
  EXPECT_EQ(run.exit_code, 1);  // two of the project's forms are refused
  EXPECT_EQ(ParseJson(run.out)["summary"]["threads"].number, kept) << run.out;
}

TEST(ToolCheck, ManyFormsOnManyThreadsGiveWhatOneThreadGives) {
  // A folder of copies of every example and fixture, read on one thread and on eight.
  const auto folder = Scratch("many");
  fs::create_directories(folder);
  int copies = 0;
  for (const std::string& from :
       {std::string(MORPHEL_EXAMPLES) + "/forms", std::string(MORPHEL_FIXTURES) + "/realistic",
        std::string(MORPHEL_FIXTURES) + "/frm"}) {
    for (const auto& entry : fs::directory_iterator(from)) {
      if (entry.path().extension() != ".frm") continue;
      for (int i = 0; i < 3; ++i) {
        fs::copy_file(entry.path(),
                      folder / (std::to_string(i) + "_" + entry.path().filename().string()),
                      fs::copy_options::overwrite_existing);
        ++copies;
      }
    }
  }
  const ToolRun one = RunTool(folder.string(), "check . --jobs 1 --scale 60,150x120");
  const ToolRun eight = RunTool(folder.string(), "check . --jobs=8 --scale 60,150x120");
  EXPECT_EQ(one.exit_code, 1);  // the damaged fixtures are refused
  EXPECT_EQ(eight.exit_code, 1);
  EXPECT_EQ(WithoutTime(one.out), WithoutTime(eight.out));
  EXPECT_NE(one.out.find(std::to_string(copies) + " forms: "), std::string::npos) << one.out;
  EXPECT_NE(eight.out.find(", 8 threads)\n"), std::string::npos);
  // Not a terminal: plain lines, no progress bar.
  EXPECT_EQ(eight.err, "");
  EXPECT_EQ(eight.out.find('\r'), std::string::npos);
  EXPECT_EQ(eight.out.find('\x1B'), std::string::npos);
}

TEST(ToolCheck, OnATerminalAProgressBar) {
  if (!fs::exists("/usr/bin/script")) GTEST_SKIP() << "no 'script' to give the tool a terminal";
  const ToolRun run = morphel::tool_test::RunInShell(
      std::string(MORPHEL_FIXTURES) + "/tool",
      "script -qec \"'" + morphel::tool_test::ToolPath() + "' check project/Forms\" /dev/null");
  EXPECT_NE(run.out.find("\r[##############################] 2/2 forms"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("read     project/Forms/frmStart.frm"), std::string::npos);
}

TEST(ToolCheck, UsageAndEmptyInput) {
  const auto empty = Scratch("empty folder");
  fs::create_directories(empty);
  const struct {
    std::string args;
    int exit_code;
    std::string message;
  } cases[] = {
      {"check", 2, "'check' needs a form file, folder or project"},
      {"check project --jobs 0", 2, "option --jobs needs a whole number from 1 to 1024, got '0'"},
      {"check project --scale 50,,150", 2,
       "option --scale needs PCT or WPCTxHPCT (percent above 0), got ''"},
      {"check project --svg x.svg", 2, "option --svg belongs to 'preview'"},
      {"check '" + empty.string() + "'", 1, "no form files found"},
      {"check missing.vbp", 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const ToolRun run = Tool(c.args);
    EXPECT_EQ(run.exit_code, c.exit_code);
    if (!c.message.empty()) {
      EXPECT_EQ(run.err, "morphel: " + c.message + "\n");
      EXPECT_EQ(run.out, "");
    }
  }
  EXPECT_TRUE(
      Tool("check missing.vbp")
          .out.starts_with("refused  missing.vbp: cannot open the project: no such file\n"));
}

// What a folder or a project names in place of a form: each is refused with why, memory stays
// bounded whatever a project file is, and the forms beside them are still read.
TEST(ToolCheck, BrokenLinksAndProjectsThatAreNotFilesAreRefusedWithWhy) {
  const auto folder = Scratch("broken names");
  fs::create_directories(folder / "forms");
  fs::copy_file(std::string(MORPHEL_EXAMPLES) + "/forms/customer.frm", folder / "forms/good.frm",
                fs::copy_options::overwrite_existing);
  fs::create_symlink("gone.frm", folder / "forms/dangling.frm");
  fs::create_symlink("loop_b.frm", folder / "forms/loop_a.frm");
  fs::create_symlink("loop_a.frm", folder / "forms/loop_b.frm");
  fs::create_symlink("/dev/zero", folder / "endless.vbp");
  std::ofstream(folder / "long.vbp") << "Form=" << std::string(3 << 20, 'a');
  const ToolRun run =
      RunTool(folder.string(), "check forms endless.vbp long.vbp --max-file-size 2 --jobs 2");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(WithoutTime(run.out),
            "refused  forms/dangling.frm: cannot open the file: no such file\n"
            "read     forms/good.frm      100% x 100%  9 controls\n"
            "refused  forms/loop_a.frm: cannot open the file: a loop of symbolic links\n"
            "refused  forms/loop_b.frm: cannot open the file: a loop of symbolic links\n"
            "refused  endless.vbp: the project is too large: more than 2097152 bytes\n"
            "refused  long.vbp: the project is too large: more than 2097152 bytes\n"
            "6 forms: 1 read, 5 refused; 0 with findings at 50%, 150%; 0 not at 100% x 100% at "
            "design size\n");
}

// A project's line is a file name and nothing else: one that names a device or a pipe, holds
// a NUL byte or names the project itself, is refused with why before anything is opened, and the
// project's other forms are read. Reading such an entry would wait for a terminal or a writer, or
// read another file.
TEST(ToolCheck, AProjectLineNamingNoFileIsRefusedBeforeItIsOpened) {
  const auto folder = Scratch("not files");
  fs::create_directories(folder);
  fs::copy_file(std::string(MORPHEL_EXAMPLES) + "/forms/customer.frm", folder / "good.frm",
                fs::copy_options::overwrite_existing);
  // What the part before a NUL names is a form that must not be read in its place.
  fs::copy_file(std::string(MORPHEL_EXAMPLES) + "/forms/customer.frm", folder / "a",
                fs::copy_options::overwrite_existing);
  fs::remove(folder / "pipe.frm");
  ASSERT_EQ(mkfifo((folder / "pipe.frm").c_str(), 0600), 0);
  fs::remove(folder / "to-zero.frm");
  fs::create_symlink("/dev/zero", folder / "to-zero.frm");
  std::ofstream(folder / "App.vbp", std::ios::binary)
      << "Type=Exe\r\nForm=/dev/null\r\nForm=pipe.frm\r\nForm=TO-ZERO.FRM\r\n"
      << std::string("Form=a\0b.frm\r\n", 14) << "Form=good.frm\r\nForm=app.VBP\r\n";
  const ToolRun run = RunInShell(
      folder.string(), "timeout 60 '" + morphel::tool_test::ToolPath() + "' check App.vbp");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(WithoutTime(run.out),
            "refused  /dev/null: cannot open the file: it is a device, not a regular file\n"
            "refused  pipe.frm: cannot open the file: it is a pipe, not a regular file\n"
            "refused  to-zero.frm: cannot open the file: it is a device, not a regular file\n"
            "refused  App.vbp:5: the form's file name holds a NUL byte\n"
            "read     good.frm     100% x 100%  9 controls\n"
            "refused  App.vbp:7: the project names itself as a form\n"
            "6 forms: 1 read, 5 refused; 0 with findings at 50%, 150%; 0 not at 100% x 100% at "
            "design size\n");
  EXPECT_TRUE(fs::is_fifo(folder / "pipe.frm"));
}

// The letter case of a project's lines is matched against one reading of each folder: a project
// of many lines, most naming files the folder lacks, among many files, is answered line by line
// in the project's order.
TEST(ToolCheck, AProjectOfManyLinesInAFolderOfManyFilesIsMatchedInAnyCase) {
  const auto folder = Scratch("many lines");
  fs::create_directories(folder / "Forms");
  constexpr int kFiles = 5000;
  constexpr int kLines = 20000;
  for (int i = 0; i < kFiles; ++i) {
    std::ofstream(folder / "Forms" / ("Other" + std::to_string(i) + ".txt"));
  }
  fs::copy_file(std::string(MORPHEL_EXAMPLES) + "/forms/customer.frm",
                folder / "Forms" / "Customer.Frm", fs::copy_options::overwrite_existing);
  std::ofstream project(folder / "Big.vbp", std::ios::binary);
  project << "Form=forms\\CUSTOMER.frm\r\n";
  for (int i = 0; i < kLines; ++i) project << "Form=forms\\gone" << i << ".frm\r\n";
  project.close();
  const ToolRun run = RunTool(folder.string(), "check Big.vbp --jobs 2");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_TRUE(run.out.starts_with("read     Forms/Customer.Frm")) << run.out.substr(0, 200);
  EXPECT_NE(run.out.find("\nrefused  forms/gone0.frm: cannot open the file: no such file\n"
                         "refused  forms/gone1.frm: cannot open the file: no such file\n"),
            std::string::npos);
  EXPECT_NE(run.out.find("\n" + std::to_string(kLines + 1) + " forms: 1 read, " +
                         std::to_string(kLines) + " refused;"),
            std::string::npos);
}

TEST(ToolCheck, WhatTheFrxCouldNotGiveOncePerFile) {
  const fs::path folder = Scratch("check_frx");
  morphel::frx_corpus::WriteCorpus(folder);
  const ToolRun run = RunTool(folder.string(), "check Pictures.frm Missing.frm CaseName.frm");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(WithoutTime(run.out),
            "read     Pictures.frm  100% x 100%  12 controls\n"
            "         note: Pictures.frx: metafiles are shown as placeholders: Image3.Picture\n"
            "read     Missing.frm   100% x 100%  3 controls\n"
            "         note: Missing.frx: not found beside the form; 3 properties keep their "
            "defaults: Image1.Picture, List1.List, Label1.Caption\n"
            "read     CaseName.frm  100% x 100%  3 controls\n"
            "3 forms: 3 read, 0 refused; 0 with findings at 50%, 150%; 0 not at 100% x 100% at "
            "design size\n");
  const ToolRun json = RunTool(folder.string(), "check Short.frm --json");
  EXPECT_EQ(ParseJson(json.out)["forms"][0]["notes"],
            ParseJson("[\"Short.frx: a block runs past its end, offset past its end; 3 properties "
                      "keep their defaults: Image1.Picture, List1.List, Label1.Caption\"]"))
      << json.out;
  const ToolRun inspect = RunTool(folder.string(), "inspect PastEnd.frm");
  EXPECT_NE(inspect.out.find("\nnote: PastEnd.frx: offset past its end; 3 properties keep their "
                             "defaults: Image1.Picture, List1.List, Label1.Caption\n"),
            std::string::npos)
      << inspect.out;
  const ToolRun pictures = RunTool(folder.string(), "inspect Pictures.frm");
  EXPECT_NE(pictures.out.find("    Picture from the .frx: JPEG, 652 bytes\n"), std::string::npos);
  EXPECT_NE(pictures.out.find("    List from the .frx: 3 items\n"), std::string::npos);
}

}  // namespace

// A component that stored its form's design inner size as 0 or below places nothing: no
// percentage is shown for that side, whichever of the two it is, rather than one the pass
// never works with (-360000%).
TEST(ToolCheck, AReferenceOfZeroOrBelowShowsNoPercentage) {
  const auto folder = Scratch("references");
  fs::create_directories(folder);
  const std::string form =
      morphel::tool_test::Slurp(std::string(MORPHEL_EXAMPLES) + "/forms/customer.frm");
  for (const char* reference : {"0", "-1"}) {
    std::ofstream(folder / (std::string("height") + reference + ".frm"), std::ios::binary)
        << std::regex_replace(form, std::regex(R"(FormScaleHeightDT\s*=\s*\d+)"),
                              std::string("FormScaleHeightDT = ") + reference);
  }
  const ToolRun run = RunTool(folder.string(), "check height0.frm height-1.frm");
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out.substr(0, run.out.find('\n', run.out.find('\n') + 1) + 1),
            "read     height0.frm   100% x ?  9 controls  at 50%: 4 outside their containers "
            "(cmdOK in frmCustomer, txtNotes in frmCustomer, txtCity in frmCustomer, 1 more)\n"
            "read     height-1.frm  100% x ?  9 controls  at 50%: 4 outside their containers "
            "(cmdOK in frmCustomer, txtNotes in frmCustomer, txtCity in frmCustomer, 1 more)\n");
  const ToolRun preview = RunTool(folder.string(), "preview height-1.frm --scale 150");
  EXPECT_EQ(preview.exit_code, 0) << preview.err;
  EXPECT_TRUE(
      preview.out.starts_with("Form frmCustomer: 7320 x 5805 twips outer, inner 7200 x "
                              "5400 twips\n"))
      << preview.out.substr(0, 200);
}
