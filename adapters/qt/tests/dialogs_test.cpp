// The host's message box over QMessageBox: the button codes in, the answer codes out.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "morphel/qt/dialogs.h"

namespace morphel::qt {
namespace {

// Presses `button` in the message box that is about to be shown (-1: closes it with Escape).
void AnswerNextBox(QMessageBox::StandardButton button, QString* seen_text = nullptr,
                   QMessageBox::Icon* seen_icon = nullptr) {
  // The answer has to be queued before MsgBox is called, because that call returns only once the
  // box is closed. The zero timer fires in the box's own event loop. The lambda copies the
  // pointers, so what they point to must live until then.
  QTimer::singleShot(0, [=] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    if (seen_text) *seen_text = box->windowTitle() + "|" + box->text();
    if (seen_icon) *seen_icon = box->icon();
    if (button == QMessageBox::NoButton) {
      // NoButton presses nothing: reject() closes the box as Escape would, and the box decides
      // which answer that means.
      box->reject();
    } else {
      box->button(button)->click();
    }
  });
}

TEST(Dialogs, YesNoWithExclamationAnswersYesOrNo) {
  Dialogs dialogs;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  AnswerNextBox(QMessageBox::Yes, &text, &icon);
  EXPECT_EQ(dialogs.MsgBox("Change the design screen?", host::kYesNoExclamation, "Morphel"),
            host::kAnswerYes);
  EXPECT_EQ(text, "Morphel|Change the design screen?");
  EXPECT_EQ(icon, QMessageBox::Warning);
  AnswerNextBox(QMessageBox::No);
  EXPECT_EQ(dialogs.MsgBox("Again?", host::kYesNoExclamation, "Morphel"), host::kAnswerNo);
}

TEST(Dialogs, ClosingTheBoxAnswersCancelWhereThereIsOne) {
  Dialogs dialogs;
  AnswerNextBox(QMessageBox::NoButton);
  EXPECT_EQ(dialogs.MsgBox("Close me", 1, "t"), 2);
  AnswerNextBox(QMessageBox::Retry);
  // The codes add up: 5 selects buttons that include Retry, and adding 16 leaves that choice
  // alone, so 21 still answers 4 for Retry.
  EXPECT_EQ(dialogs.MsgBox("Retry?", 5 + 16, "t"), 4);
}

TEST(Dialogs, CodesTheHostDoesNotKnowFailWith5WithoutShowingABox) {
  Dialogs dialogs;
  // No answer is queued here, so a box that did appear would wait for one and block the test.
  for (std::int32_t buttons : {6, 7, 80, 0x300 + 4}) {
    EXPECT_EQ(dialogs.MsgBox("never shown", buttons, "t").error().number, host::kInvalidCall)
        << buttons;
  }
}

TEST(Dialogs, TheAboutBoxNamesTheProductAndReturnsWhenClosed) {
  Dialogs dialogs;
  QString text;
  AnswerNextBox(QMessageBox::Ok, &text);
  EXPECT_TRUE(dialogs.ShowAbout("Morphel", "0.1.0"));
  // The text before the bar is the window title, so this checks the whole title and not just its
  // start.
  EXPECT_TRUE(text.startsWith("About Morphel|")) << text.toStdString();
  EXPECT_TRUE(text.contains("0.1.0"));
}

TEST(Dialogs, AGoneParentWindowFailsWith91) {
  // The widget is on the heap so that it can be destroyed while the dialogs object still refers to
  // it.
  auto* window = new QWidget;
  Dialogs dialogs(window);
  delete window;
  EXPECT_EQ(dialogs.MsgBox("x", 0, "t").error().number, host::kObjectNotSet);
}

}  // namespace
}  // namespace morphel::qt
