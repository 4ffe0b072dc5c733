// `morphel convert PROJECT.vbp -o DIR`: the files a project becomes, what MIGRATION.md says was
// not carried, and what the tool does with a folder in use and with forms it cannot read. The
// build and the run of what it writes is tests/project.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "tool_harness.h"

namespace {

namespace fs = std::filesystem;
using morphel::tool_test::RunTool;
using morphel::tool_test::Scratch;
using morphel::tool_test::Slurp;
using morphel::tool_test::ToolRun;

const std::string kFixtures = std::string(MORPHEL_FIXTURES) + "/project";

bool ToolHasQt() {
  return RunTool(Scratch("").string(), "--help").out.find("morphel convert") != std::string::npos;
}

ToolRun Convert(const std::string& project, const fs::path& out, const std::string& more = "") {
  return RunTool(Scratch("").string(),
                 "convert '" + project + "' -o '" + out.string() + "'" + more);
}

// A project of its own in `folder`: frmMain of the fixtures and the lines given.
void WriteProject(const fs::path& folder, const std::string& lines) {
  fs::create_directories(folder);
  fs::copy_file(kFixtures + "/frmMain.frm", folder / "frmMain.frm",
                fs::copy_options::overwrite_existing);
  fs::copy_file(kFixtures + "/frmMain.frx", folder / "frmMain.frx",
                fs::copy_options::overwrite_existing);
  std::ofstream(folder / "App.vbp") << "Type=Exe\r\n" << lines;
}

TEST(ToolProject, EveryFormBecomesADesignerFileAClassAndItsNotes) {
  if (!ToolHasQt()) GTEST_SKIP() << "the tool is built without Qt";
  const fs::path out = Scratch("ledger");
  const ToolRun run = Convert(kFixtures + "/Ledger.vbp", out);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  for (const char* file :
       {"CMakeLists.txt", "main.cpp", "startup.h", "startup.cpp", "README.md", "MIGRATION.md",
        "forms/frmMain.ui", "forms/frmMain.h", "forms/frmMain.cpp", "forms/frmMain/imgLogo.png",
        "forms/pictures.qrc", "forms/frmOptions.ui", "forms/mdiLedger.ui", "forms/frmEntry.ui",
        "forms/delete_.ui", "forms/delete_.h", "forms/delete_.cpp"}) {
    EXPECT_TRUE(fs::is_regular_file(out / file)) << file;
  }
  EXPECT_NE(Slurp(out / "startup.cpp").find("std::make_unique<forms::frmMain>()"),
            std::string::npos);

  // Each event procedure is a slot holding the code; where Qt has a signal, it is connected.
  const std::string main = Slurp(out / "forms/frmMain.cpp");
  for (const char* line :
       {"connect(ui_->cmdOK, &QAbstractButton::clicked, this, [this] { cmdOK_Click(); });",
        "connect(ui_->cmdDigit_2, &QAbstractButton::clicked, this, [this] { cmdDigit_Click(2); });",
        "connect(ui_->lstAccounts, &QListWidget::itemSelectionChanged, this, [this] { "
        "lstAccounts_Click(); });",
        "connect(ui_->mnuFileExit, &QAction::triggered, this, [this] { mnuFileExit_Click(); });",
        // A timer has no window: the class has a QTimer that keeps its interval.
        "  auto* tmrClock = new QTimer(this);\n", "  tmrClock->setInterval(1000);\n",
        "connect(tmrClock, &QTimer::timeout, this, [this] { tmrClock_Timer(); });",
        "  tmrClock->start();\n",
        "  morphel_.emplace(morphel::qt::Attach(this));\n  Form_Load();\n",
        "void frmMain::cmdDigit_Click(int Index) {",
        "  //    lstAccounts.ListIndex = 0 ' */ int broken = ; /*\n",
        "  //    MsgBox \"Saved to C:\\Ledger\\\"\n",
        // A backslash at the end of a line would carry the comment onto the next.
        "// ' Paths end in a backslash: C:\\Ledger\\ //\n",
        // So would ??/ where trigraphs are read.
        "CStr(Index) ' ?\?/ //\n", "// Private Function Twice(ByVal Value As Long) As Long\n"}) {
    EXPECT_NE(main.find(line), std::string::npos) << line;
  }
  EXPECT_EQ(main.find("connect(ui_->txtNote, &QLineEdit::textChanged, this, [this] { "
                      "txtNote_KeyPress"),
            std::string::npos);
  // Every line the code section held is in the class, as a comment.
  const std::regex comment_only("^\\s*//");
  for (const char* file : {"forms/frmMain.cpp", "forms/delete_.cpp"}) {
    std::ifstream in(out / file);
    bool in_body = false;
    for (std::string line; std::getline(in, line);) {
      if (line.find("  // Private Sub") == 0 || line.find("// Option Explicit") == 0)
        in_body = true;
      if (line == "}" || line.empty()) in_body = false;
      if (in_body) {
        EXPECT_TRUE(std::regex_search(line, comment_only)) << file << ": " << line;
      }
      EXPECT_FALSE(!line.empty() && line.back() == '\\') << file << ": " << line;
    }
  }

  // The names uic makes members of are identifiers; none of the form file's is lost.
  const std::string odd = Slurp(out / "forms/delete_.ui");
  for (const char* name :
       {"\"switch_\"", "\"linux_\"", "\"QWidget_\"", "\"setupUi_\"", "\"Best_tigen\"",
        "\"Best_tigen_2\"", "\"Qt_\"", "\"std_\"", "<class>delete_</class>"}) {
    EXPECT_NE(odd.find(name), std::string::npos) << name;
  }

  const std::string migration = Slurp(out / "MIGRATION.md");
  for (const char* line :
       {"Converted from " MORPHEL_FIXTURES "/project/Ledger.vbp: 5 forms, 0 forms left out.\n",
        "- Controls without a window, not carried (1): dlgOpen (MSComDlg.CommonDialog)\n",
        "- Properties dropped (2): DataField (txtNote); LinkTopic (frmMain)\n",
        "- Procedures without a signal (their slots are not connected) (1): txtNote\\_KeyPress\n",
        "- Classes shown as placeholders (1): gauRate (LedGauge.Gauge)\n",
        "- Names changed to be C++ identifiers (8): delete -\\> delete\\_, switch -\\> switch\\_, "
        "linux -\\> linux\\_, QWidget -\\> QWidget\\_, setupUi -\\> setupUi\\_, Bestätigen -\\> "
        "Best\\_tigen\\_2, Qt -\\> Qt\\_, std -\\> std\\_\n",
        "- Other code kept as comments at the end of forms/frmMain.cpp: 11 lines\n",
        "- Controls of the MDI form, which its area replaces (1): picStatus\n"}) {
    EXPECT_NE(migration.find(line), std::string::npos) << line << "\n" << migration;
  }
}

TEST(ToolProject, AFolderInUseIsRefusedUnlessForcedAndKeepsWhatItHolds) {
  if (!ToolHasQt()) GTEST_SKIP() << "the tool is built without Qt";
  const fs::path out = Scratch("in use");
  fs::create_directories(out);
  std::ofstream(out / "notes.txt") << "mine";
  const ToolRun refused = Convert(kFixtures + "/Ledger.vbp", out);
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_EQ(refused.err, "morphel: " + out.string() +
                             ": the output folder is not empty; --force writes into it\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 1);

  const ToolRun forced = Convert(kFixtures + "/Ledger.vbp", out, " --force");
  EXPECT_EQ(forced.exit_code, 0) << forced.err;
  EXPECT_EQ(Slurp(out / "notes.txt"), "mine");
  EXPECT_TRUE(fs::is_regular_file(out / "forms/frmMain.ui"));

  // A file where the folder would be is no folder to write into, forced or not.
  const ToolRun file = Convert(kFixtures + "/Ledger.vbp", out / "notes.txt", " --force");
  EXPECT_EQ(file.exit_code, 1);
  EXPECT_EQ(file.err,
            "morphel: " + (out / "notes.txt").string() + ": the output is not a folder\n");
  EXPECT_EQ(Slurp(out / "notes.txt"), "mine");

  // Nor is a file where one of its folders would be: it is kept, and the reason is the system's.
  const fs::path blocked = Scratch("blocked");
  fs::create_directories(blocked);
  std::ofstream(blocked / "forms") << "mine";
  const ToolRun in_the_way = Convert(kFixtures + "/Ledger.vbp", blocked, " --force");
  EXPECT_EQ(in_the_way.exit_code, 1);
  EXPECT_EQ(in_the_way.err, "morphel: " + (blocked / "forms").string() +
                                ": cannot make the folder: not a directory\n");
  EXPECT_EQ(Slurp(blocked / "forms"), "mine");
}

TEST(ToolProject, FormsThatCannotBeReadAreLeftOutAndNamedAndTheRestIsConverted) {
  if (!ToolHasQt()) GTEST_SKIP() << "the tool is built without Qt";
  const fs::path project = Scratch("partial");
  WriteProject(project,
               "Form=frmMain.frm\r\nModule=modMain; modMain.bas\r\nForm=Gone.frm\r\n"
               "Class=clsLedger; clsLedger.cls\r\nForm=Broken.frm\r\nStartup=\"Broken\"\r\n");
  std::ofstream(project / "Broken.frm") << "VERSION 5.00\nBegin VB.Form Broken\n";
  const fs::path out = Scratch("partial out");
  const ToolRun run = Convert((project / "App.vbp").string(), out);
  EXPECT_EQ(run.exit_code, 1);
  const std::string gone = (project / "Gone.frm").string();
  const std::string broken = (project / "Broken.frm").string();
  EXPECT_NE(run.err.find("morphel: " + gone + ": cannot open the file: no such file\n"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("morphel: " + broken + ":"), std::string::npos) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 2) << run.err;
  EXPECT_TRUE(fs::is_regular_file(out / "forms/frmMain.ui"));
  const std::string migration = Slurp(out / "MIGRATION.md");
  EXPECT_NE(migration.find(": 1 form, 2 forms left out.\n\n## Left out (2)\n\n- "),
            std::string::npos)
      << migration;
  // Code outside the forms is named as not converted.
  EXPECT_NE(migration.find("\n## Not converted: the project's other files (2)\n\n"
                           "- modMain; modMain.bas\n- clsLedger; clsLedger.cls\n"),
            std::string::npos)
      << migration;
  // The startup form was one of them: the first form that reads starts, and the README says so.
  EXPECT_NE(Slurp(out / "README.md").find("The project's startup form Broken was not converted"),
            std::string::npos);
  EXPECT_NE(Slurp(out / "startup.cpp").find("forms::frmMain"), std::string::npos);

  // Nothing that reads: nothing is written.
  const fs::path none = Scratch("none");
  fs::create_directories(none);
  std::ofstream(none / "App.vbp") << "Form=Gone.frm\r\n";
  const fs::path nothing = Scratch("nothing out");
  const ToolRun empty = Convert((none / "App.vbp").string(), nothing);
  EXPECT_EQ(empty.exit_code, 1);
  EXPECT_NE(empty.err.find("App.vbp: no form of the project could be read; nothing was written\n"),
            std::string::npos)
      << empty.err;
  EXPECT_FALSE(fs::exists(nothing));
  // A project that is not there is one line, as for any input.
  const ToolRun missing = Convert((none / "Missing.vbp").string(), nothing);
  EXPECT_EQ(missing.exit_code, 1);
  EXPECT_EQ(missing.err, "morphel: " + (none / "Missing.vbp").string() +
                             ": cannot open the project: no such file\n");
}

TEST(ToolProject, ASubMainProjectStartsWithItsFirstFormAndSaysSo) {
  if (!ToolHasQt()) GTEST_SKIP() << "the tool is built without Qt";
  const fs::path project = Scratch("sub main");
  WriteProject(project, "Form=frmMain.frm\r\nStartup=\"Sub Main\"\r\nName=\"My App\"\r\n");
  const fs::path out = Scratch("sub main out");
  const ToolRun run = Convert((project / "App.vbp").string(), out);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(Slurp(out / "README.md").find("The project starts in Sub Main"), std::string::npos);
  EXPECT_NE(Slurp(out / "startup.cpp").find("forms::frmMain"), std::string::npos);
  // The project's name is the program's, as an identifier.
  EXPECT_NE(Slurp(out / "CMakeLists.txt").find("add_executable(My_App main.cpp)"),
            std::string::npos);
}

TEST(ToolProject, AnMdiStartOpensTheMdiFormWithItsChildFormsInsideItsArea) {
  if (!ToolHasQt()) GTEST_SKIP() << "the tool is built without Qt";
  struct Case {
    const char* startup;
    std::vector<std::string> in_startup, not_in_startup;
  };
  const Case cases[] = {
      // The MDI form opens every child form inside its area.
      {"mdiLedger",
       {"auto mdi = std::make_unique<forms::mdiLedger>();", "new forms::frmEntry(mdi->area());",
        "mdi->show();"},
       {"forms::frmMain"}},
      // A child form brings the MDI form up around it, as the host loads it.
      {"frmEntry",
       {"auto mdi = std::make_unique<forms::mdiLedger>();", "new forms::frmEntry(mdi->area());"},
       {"forms::frmMain"}},
      {"frmOptions", {"auto startup = std::make_unique<forms::frmOptions>();"}, {"mdi"}},
  };
  const fs::path project = Scratch("mdi start");
  fs::create_directories(project / "Forms");
  for (const char* file : {"frmMain.frm", "frmMain.frx", "mdiLedger.frm", "Forms/frmEntry.frm",
                           "Forms/frmOptions.frm"}) {
    fs::copy_file(kFixtures + "/" + file, project / file, fs::copy_options::overwrite_existing);
  }
  for (const Case& c : cases) {
    std::ofstream(project / "App.vbp")
        << "Form=frmMain.frm\r\nForm=mdiLedger.frm\r\nForm=Forms\\frmEntry.frm\r\n"
        << "Form=Forms\\frmOptions.frm\r\nStartup=\"" << c.startup << "\"\r\n";
    const fs::path out = Scratch(std::string("mdi start ") + c.startup);
    const ToolRun run = Convert((project / "App.vbp").string(), out);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::string startup = Slurp(out / "startup.cpp");
    for (const std::string& line : c.in_startup) {
      EXPECT_NE(startup.find(line), std::string::npos) << c.startup << ": " << line;
    }
    for (const std::string& line : c.not_in_startup) {
      EXPECT_EQ(startup.find(line), std::string::npos) << c.startup << ": " << line;
    }
    EXPECT_EQ(Slurp(out / "README.md").find("first form is shown"), std::string::npos);
  }
}

}  // namespace

// Harbour.vbp holds the shapes real projects come in: CRLF lines, a quoted form path in another
// case than the disk's and in a folder with a space, two forms of one name, a form whose name is
// not its file's, Japanese and Cyrillic texts, two MDI forms, every other kind of project line,
// procedures written every way the language allows, and names that are macros of the headers.
// tests/project builds and starts what it becomes.
TEST(ToolProject, AProjectOfRealShapesConvertsWhole) {
  if (!ToolHasQt()) GTEST_SKIP() << "the tool is built without Qt";
  const fs::path out = Scratch("harbour");
  const ToolRun run = Convert(kFixtures + "_odd/Harbour.vbp", out);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  for (const char* form : {"frmStart", "frmAbout", "frmAbout_2", "frmInner", "mdiOne", "mdiTwo",
                           "frmChild", "x_ui_frmChild"}) {
    EXPECT_TRUE(fs::is_regular_file(out / "forms" / (std::string(form) + ".ui"))) << form;
  }
  // Texts in the file's code page reach the Designer file and the comments as UTF-8; a byte the
  // code page lacks is U+FFFD.
  const std::string inner = Slurp(out / "forms/frmInner.cpp");
  EXPECT_NE(Slurp(out / "forms/frmInner.ui").find("<string>設定</string>"), std::string::npos);
  EXPECT_NE(inner.find("  //    MsgBox \"保存しました\" ' 表示 \xEF\xBF\xBD\n"), std::string::npos)
      << inner;
  // A control named in Japanese is an identifier, and its slot is named after it.
  EXPECT_NE(
      inner.find("connect(ui_->control, &QAbstractButton::clicked, this, [this] { control_Click(); "
                 "});"),
      std::string::npos)
      << inner;
  EXPECT_NE(Slurp(out / "forms/frmAbout_2.ui").find("<string>О программе</string>"),
            std::string::npos);
  EXPECT_NE(Slurp(out / "forms/frmAbout_2.cpp").find("// ' Окно «О программе»\n"),
            std::string::npos);

  const std::string start = Slurp(out / "forms/frmStart.cpp");
  for (const char* line :
       {// Spaces before the parameters, Friend, Static, a header over three lines.
        "connect(ui_->cmdOK, &QAbstractButton::clicked, this, [this] { cmdOK_Click(); });",
        "connect(ui_->txtName, &QLineEdit::textChanged, this, [this] { txtName_Change(); });",
        "connect(ui_->chkOn, &QAbstractButton::clicked, this, [this] { chkOn_Click(); });",
        "[this] { lstItems_Click(); });",
        // A menu's control array.
        "connect(ui_->mnuRecent_1, &QAction::triggered, this, [this] { mnuRecent_Click(1); });",
        "void frmStart::lstItems_MouseDown() {\n"
        "  // Private Sub lstItems_MouseDown(Button As Integer, _\n"
        "  //       Shift As Integer, _\n"
        "  //       X As Single, Y As Single)\n  // End Sub\n}\n",
        // A procedure on one line ends there, and the next is a slot of its own.
        "void frmStart::chkOn_GotFocus() {\n"
        "  // Private Sub chkOn_GotFocus(): chkOn.Value = 0: End Sub\n}\n",
        "void frmStart::txtName_KeyPress() {\n",
        // A procedure of a control the form lacks is code like any other.
        "// Private Sub cmdGone_Click()\n", "//    MsgBox \"OK\" ' ends in a backslash \\ //\n",
        // Control characters and bytes the code page lacks, shown escaped.
        "' long \xEF\xBF\xBD \\x7F \\x1B[31m\n"}) {
    EXPECT_NE(start.find(line), std::string::npos) << line;
  }
  EXPECT_NE(start.find("  //    s = \"" + std::string(6000, 'x') + "\" ' long"), std::string::npos);
  // Nothing the files held can end a comment or drive a terminal.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(out)) {
    const std::string name = entry.path().extension().string();
    if (name != ".cpp" && name != ".h" && name != ".ui" && name != ".md") continue;
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      EXPECT_FALSE(!line.empty() && line.back() == '\\') << entry.path() << ": " << line;
      EXPECT_EQ(std::count_if(line.begin(), line.end(),
                              [](char c) {
                                const auto u = static_cast<unsigned char>(c);
                                return (u < 0x20 && c != '\t') || u == 0x7F;
                              }),
                0)
          << entry.path() << ": " << line;
    }
  }

  const std::string migration = Slurp(out / "MIGRATION.md");
  for (const char* line :
       {": 8 forms, 0 forms left out.\n",
        // Its header would have stood in front of the one uic writes for frmChild.
        "## x\\_ui\\_frmChild (",
        "- Names changed to be C++ identifiers (1): ui\\_frmChild -\\> "
        "x\\_ui\\_frmChild\n",
        "- modMain; Code\\modMain.bas\n- clsThing; clsThing.cls\n- Controls\\ctlDial.ctl\n"
        "- docPage.dob\n- ppgDial.pag\n- dsrReport.dsr\n- Harbour.RES\n",
        // The Object= line: the ActiveX library its controls come from.
        "\n## ActiveX controls the project uses (1)\n\nIts Object= lines. Their controls are Qt "
        "widgets where Qt has one of their kind, else placeholders, which each form lists.\n\n"
        "- MSCOMCTL.OCX ({831FDD16-0C5C-11D2-A9FC-0000F8754DA1}\\#2.0\\#0)\n",
        "- Names changed to be C++ identifiers (4): qApp -\\> qApp\\_, qDebug -\\> qDebug\\_, "
        "emit -\\> emit\\_, INT\\_MAX -\\> INT\\_MAX\\_\n",
        "- Names changed to be C++ identifiers (1): frmAbout -\\> frmAbout\\_2\n", "## mdiTwo (",
        "- A second MDI form: the child forms open inside mdiOne; this one opens "
        "with none\n"}) {
    EXPECT_NE(migration.find(line), std::string::npos) << line << "\n" << migration;
  }
  EXPECT_NE(Slurp(out / "README.md").find("The project starts in Sub Main"), std::string::npos);
  EXPECT_NE(Slurp(out / "startup.cpp").find("std::make_unique<forms::frmStart>()"),
            std::string::npos);
}

TEST(ToolProject, TheMdiFormsOfAProjectAreTheFirstOneOrNone) {
  if (!ToolHasQt()) GTEST_SKIP() << "the tool is built without Qt";
  struct Case {
    const char* forms;
    const char* startup;
    std::vector<std::string> in_startup, not_in_startup, in_migration;
  };
  const Case cases[] = {
      // The second MDI form opens alone; the child forms are the first's.
      {"Form=mdiOne.frm\r\nForm=mdiTwo.frm\r\nForm=frmChild.frm\r\n",
       "mdiTwo",
       {"auto startup = std::make_unique<forms::mdiTwo>();"},
       {"frmChild", "mdiOne"},
       {"- A second MDI form: the child forms open inside mdiOne"}},
      {"Form=mdiOne.frm\r\nForm=mdiTwo.frm\r\nForm=frmChild.frm\r\n",
       "frmChild",
       {"auto mdi = std::make_unique<forms::mdiOne>();", "new forms::frmChild(mdi->area());"},
       {"mdiTwo"},
       {}},
      // A child form without an MDI form is a window of its own.
      {"Form=frmChild.frm\r\n",
       "frmChild",
       {"auto startup = std::make_unique<forms::frmChild>();"},
       {"mdi"},
       {"- An MDI child form in a project without an MDI form: a window of its own\n"}},
  };
  int n = 0;
  for (const Case& c : cases) {
    const fs::path project = Scratch("mdi forms " + std::to_string(++n));
    fs::create_directories(project);
    for (const char* file : {"mdiOne.frm", "mdiTwo.frm", "frmChild.frm"}) {
      fs::copy_file(kFixtures + "_odd/" + file, project / file,
                    fs::copy_options::overwrite_existing);
    }
    std::ofstream(project / "App.vbp") << c.forms << "Startup=\"" << c.startup << "\"\r\n";
    const fs::path out = project / "out";
    const ToolRun run = Convert((project / "App.vbp").string(), out);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::string startup = Slurp(out / "startup.cpp");
    for (const std::string& line : c.in_startup) {
      EXPECT_NE(startup.find(line), std::string::npos) << c.startup << ": " << line;
    }
    for (const std::string& line : c.not_in_startup) {
      EXPECT_EQ(startup.find(line), std::string::npos) << c.startup << ": " << line;
    }
    const std::string migration = Slurp(out / "MIGRATION.md");
    for (const std::string& line : c.in_migration) {
      EXPECT_NE(migration.find(line), std::string::npos) << c.startup << ": " << line;
    }
  }
}

TEST(ToolProject, AFormWithANulByteIsConvertedWithANote) {
  if (!ToolHasQt()) GTEST_SKIP() << "the tool is built without Qt";
  const fs::path project = Scratch("nul form");
  WriteProject(project, "Form=frmMain.frm\r\nForm=Nul.frm\r\nStartup=\"(None)\"\r\n");
  std::ofstream(project / "Nul.frm", std::ios::binary)
      << std::string("VERSION 5.00\r\nBegin VB.Form Nul\r\nEnd\r\n' a \0 b\r\n", 43);
  const fs::path out = project / "out";
  const ToolRun run = Convert((project / "App.vbp").string(), out);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  const std::string nul = (project / "Nul.frm").string();
  EXPECT_EQ(run.err, "morphel: " + nul + ":4: a NUL byte was dropped\n");
  const std::string migration = Slurp(out / "MIGRATION.md");
  EXPECT_NE(migration.find(": 2 forms, 0 forms left out.\n"), std::string::npos) << migration;
  EXPECT_NE(migration.find("- Left out of the form file (1): "), std::string::npos) << migration;
  EXPECT_NE(migration.find(":4: a NUL byte was dropped\n"), std::string::npos) << migration;
  // "(None)" names no startup form.
  EXPECT_NE(Slurp(out / "README.md").find("The project names no startup form"), std::string::npos);
}

TEST(ToolProject, TheProgramIsNamedByAnIdentifierThatIsNoTargetOfCMakes) {
  if (!ToolHasQt()) GTEST_SKIP() << "the tool is built without Qt";
  const std::pair<const char*, const char*> cases[] = {
      {"Name=\"My App\"\r\n", "My_App"},
      // CMake keeps these for its own targets and refuses to configure a project that uses one.
      {"Name=\"install\"\r\n", "install_2"},
      {"Name=Test\r\n", "Test_2"},
      {"Name=\"123\"\r\n", "App_123"},
      {"Name=\"QT_APP\"\r\n", "x_QT_APP"},
      // No Name line: the project file's stem.
      {"", "App"},
      // A byte order mark before a first line that names the form, then LF alone.
      {"\xEF\xBB\xBF"
       "Form=frmMain.frm\nName=Bom\n",
       "Bom"},
  };
  int n = 0;
  for (const auto& [line, program] : cases) {
    const fs::path project = Scratch("program name " + std::to_string(++n));
    WriteProject(project, std::string("Form=frmMain.frm\r\n") + line);
    if (std::string_view(line).starts_with("\xEF")) std::ofstream(project / "App.vbp") << line;
    const ToolRun run = Convert((project / "App.vbp").string(), project / "out");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(Slurp(project / "out/CMakeLists.txt")
                  .find("add_executable(" + std::string(program) + " main.cpp)"),
              std::string::npos)
        << line;
  }
}
