// The message-box code as every toolkit's dialogs take it apart.
#include <gtest/gtest.h>

#include <vector>

#include "morphel/host/dialogs.h"
#include "morphel/host/errors.h"
#include "morphel/host/message_box.h"

namespace morphel::host {
namespace {

using A = MessageAnswer;

// A code is the sum of a button set, an icon and a default button. In the rows 1 + 256 and 2 + 16
// + 512, each 256 moves the zero-based default on by one, so 512 expects index 2, Ignore.
TEST(DecodeMessageBox, EachSetIconAndDefaultOfTheHost) {
  struct Case {
    std::int32_t code;
    std::vector<A> buttons;
    MessageIcon icon;
    std::size_t default_button;
    // The answer expected when the box is closed without a button: kOk for OK alone, otherwise
    // kCancel, even for sets that show no Cancel, such as Yes and No.
    A closed;
  };
  const Case cases[] = {
      {0, {A::kOk}, MessageIcon::kNone, 0, A::kOk},
      {1 + 256, {A::kOk, A::kCancel}, MessageIcon::kNone, 1, A::kCancel},
      {2 + 16 + 512, {A::kAbort, A::kRetry, A::kIgnore}, MessageIcon::kCritical, 2, A::kCancel},
      {3 + 32, {A::kYes, A::kNo, A::kCancel}, MessageIcon::kQuestion, 0, A::kCancel},
      {kYesNoExclamation, {A::kYes, A::kNo}, MessageIcon::kWarning, 0, A::kCancel},
      {5 + 64 + 256, {A::kRetry, A::kCancel}, MessageIcon::kInformation, 1, A::kCancel},
  };
  for (const Case& c : cases) {
    const auto layout = DecodeMessageBox(c.code);
    // Stops the test before a failed result is dereferenced; the streamed code tells which row it
    // was.
    ASSERT_TRUE(layout) << c.code;
    EXPECT_EQ(layout->buttons, c.buttons) << c.code;
    EXPECT_EQ(layout->icon, c.icon) << c.code;
    EXPECT_EQ(layout->default_button, c.default_button) << c.code;
    EXPECT_EQ(layout->closed, c.closed) << c.code;
  }
  EXPECT_EQ(static_cast<std::int32_t>(A::kYes), kAnswerYes);
  EXPECT_EQ(static_cast<std::int32_t>(A::kNo), kAnswerNo);
  EXPECT_EQ(CaptionOf(A::kIgnore), "Ignore");
}

TEST(DecodeMessageBox, CodesTheHostDoesNotHaveFailWith5) {
  // No set 6 or 7, no icon 80, no third default button of two, no second one of OK alone, no third
  // of OK and Cancel.
  for (const std::int32_t code : {6, 7, 80, 0x300 + 4, 256, 512 + 1}) {
    const auto layout = DecodeMessageBox(code);
    ASSERT_FALSE(layout) << code;
    // The default index must lie within the set: 256 asks for index 1 where OK alone has just
    // index 0, and 512 + 1 for index 2 of two buttons.
    EXPECT_EQ(layout.error().number, kInvalidCall) << code;
  }
}

TEST(AboutBoxOf, NamesTheProductItsVersionAndWhatItDoes) {
  const AboutBox with = AboutBoxOf("Orders", "2.1");
  EXPECT_EQ(with.title, "About Orders");
  ASSERT_EQ(with.lines.size(), 3u);
  EXPECT_EQ(with.lines[0], "Orders");
  EXPECT_EQ(with.lines[1], "Version 2.1");
  const AboutBox without = AboutBoxOf("Orders", "");
  EXPECT_EQ(without.lines.size(), 2u) << "no version line";
  // Without a version, the closing line moves up from index 2 to index 1 and keeps its text.
  EXPECT_EQ(without.lines[1], with.lines[2]);
}

}  // namespace
}  // namespace morphel::host
