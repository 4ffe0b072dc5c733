// The tool reads every text of a form file in one code page, says which and why, and takes
// another with --code-page.

#include <gtest/gtest.h>

#include <fstream>

#include "json_reader.h"
#include "tool_harness.h"

namespace morphel::tool_test {
namespace {

// A Big5 form: the form's font names the charset; the button has no font of its own.
constexpr std::string_view kBig5Form =
    "VERSION 5.00\r\n"
    "Begin VB.Form frmQuery\r\n"
    "   Caption         =   \"\xbd\x54\xa9\x77\"\r\n"  // 確定
    "   ClientHeight    =   1200\r\n"
    "   ClientWidth     =   2400\r\n"
    "   BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}\r\n"
    "      Name            =   \"PMingLiU\"\r\n"
    "      Charset         =   136\r\n"
    "   EndProperty\r\n"
    "   Begin VB.CommandButton cmdQuery\r\n"
    "      Caption         =   \"\xac\x64\xb8\xdf(&O)\"\r\n"  // 查詢(&O)
    "      Height          =   375\r\n"
    "      Left            =   120\r\n"
    "      Top             =   120\r\n"
    "      Width           =   1215\r\n"
    "   End\r\n"
    "End\r\n";

// Writes the Big5 form into a folder under this process's scratch folder and returns that folder
// as the string RunTool takes. Both tests call it, and each call writes query.frm afresh. Binary
// mode keeps the Big5 bytes and line ends as they stand, and the temporary stream closes at the
// end of its statement, so the file is complete before the tool starts.
std::string Folder() {
  const auto folder = Scratch("code_page");
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "query.frm", std::ios::binary) << kBig5Form;
  return folder.string();
}

TEST(ToolCodePage, SaysWhichCodePageItTookAndWhy) {
  const std::string folder = Folder();
  const ToolRun inspect = RunTool(folder, "inspect query.frm");
  ASSERT_EQ(inspect.exit_code, 0) << inspect.err;
  EXPECT_NE(inspect.out.find("Code page 950 (font charset 136)\n"), std::string::npos);
  // The button has no font, so its bytes AC 64 B8 DF read as 查詢 only if the form's charset reaches
  // down to it. The file holds no such UTF-8 text, so a match also shows that the output was
  // converted.
  EXPECT_NE(inspect.out.find("Caption = \"查詢(&O)\""), std::string::npos) << inspect.out;

  const ToolRun preview = RunTool(folder, "preview query.frm --json");
  ASSERT_EQ(preview.exit_code, 0) << preview.err;
  EXPECT_TRUE(HasMembers(ParseJson(preview.out)["form"],
                         "{\"code_page\": 950, \"code_page_reason\": \"font charset 136\"}"));
  const ToolRun check = RunTool(folder, "check query.frm --json");
  ASSERT_EQ(check.exit_code, 0) << check.err;
  EXPECT_TRUE(HasMembers(ParseJson(check.out)["forms"][0],
                         "{\"code_page\": 950, \"code_page_reason\": \"font charset 136\"}"));

  // The option wins over the font: charset 136 still stands in the file, yet the reason names
  // --code-page, and the same bytes no longer read as 查詢.
  const ToolRun given = RunTool(folder, "inspect query.frm --code-page 936");
  ASSERT_EQ(given.exit_code, 0) << given.err;
  EXPECT_NE(given.out.find("Code page 936 (--code-page)\n"), std::string::npos) << given.out;
  EXPECT_EQ(given.out.find("查詢"), std::string::npos);
  const ToolRun given_json = RunTool(folder, "preview query.frm --json --code-page=1252");
  EXPECT_TRUE(HasMembers(ParseJson(given_json.out)["form"],
                         "{\"code_page\": 1252, \"code_page_reason\": \"--code-page\"}"));
}

TEST(ToolCodePage, ACodePageItCannotReadIsRefusedBeforeAnythingIsRead) {
  const std::string folder = Folder();
  for (const char* command : {"inspect", "preview", "check"}) {
    // Each value misses the list in its own way: 437 is a plain number that is not on it, 950x and
    // -950 contain one that is, and 99999999999 does not fit in 32 bits.
    for (const char* value : {"0", "437", "x", "950x", "-950", "99999999999"}) {
      SCOPED_TRACE(std::string(command) + " " + value);
      const ToolRun run =
          RunTool(folder, std::string(command) + " query.frm --code-page '" + value + "'");
      // Exit code 2 marks a wrong command line; a form that cannot be read gives 1.
      EXPECT_EQ(run.exit_code, 2);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err,
                "morphel: option --code-page needs a Windows code page: 874, 932, 936, 949, 950, "
                "1250 to 1258, 1361 or 65001, got '" +
                    std::string(value) + "'\n");
    }
  }
}

}  // namespace
}  // namespace morphel::tool_test
