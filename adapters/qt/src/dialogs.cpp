/*
 * Shows the host's message box and about box as modal Qt dialogs over an optional parent widget.
 * The host library decodes the button flags and composes the about lines; the code here maps them
 * to Qt's buttons, icons and rich text, and maps the clicked button back to the host's answer.
 * Both calls first check that a parent once given still exists, and fail if it has been destroyed.
 */
#include "morphel/qt/dialogs.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "morphel/host/message_box.h"
#include "qt_values.h"

namespace morphel::qt {

struct Dialogs::State {
  QPointer<QWidget> parent;
  // The pointer is null both when no parent was given and when it has been destroyed; this flag
  // tells the two apart.
  bool had_parent = false;
};

Dialogs::Dialogs(QWidget* parent) : state_(std::make_unique<State>()) {
  state_->parent = parent;
  state_->had_parent = parent != nullptr;
}

Dialogs::~Dialogs() = default;

namespace {

QMessageBox::StandardButton QtButton(host::MessageAnswer answer) {
  using A = host::MessageAnswer;
  // Indexed by distance from kOk, so the order must follow the host's answers.
  static constexpr QMessageBox::StandardButton kButtons[] = {
      QMessageBox::Ok,     QMessageBox::Cancel, QMessageBox::Abort, QMessageBox::Retry,
      QMessageBox::Ignore, QMessageBox::Yes,    QMessageBox::No};
  return kButtons[static_cast<int>(answer) - static_cast<int>(A::kOk)];
}

}  // namespace

host::Result<std::int32_t> Dialogs::MsgBox(std::string_view prompt, std::int32_t buttons,
                                           std::string_view title) {
  if (state_->had_parent && !state_->parent) return host::Fail(host::kObjectNotSet);
  const auto layout = host::DecodeMessageBox(buttons);
  if (!layout) return std::unexpected(layout.error());
  // Indexed by the layout's icon value; the order must match that enumeration.
  static constexpr QMessageBox::Icon kIcons[] = {QMessageBox::NoIcon, QMessageBox::Critical,
                                                 QMessageBox::Question, QMessageBox::Warning,
                                                 QMessageBox::Information};
  QMessageBox box(kIcons[static_cast<int>(layout->icon)], ToQString(title), ToQString(prompt),
                  QMessageBox::NoButton, state_->parent.data());
  for (const host::MessageAnswer answer : layout->buttons) box.addButton(QtButton(answer));
  box.setDefaultButton(QtButton(layout->buttons[layout->default_button]));
  for (const host::MessageAnswer answer : layout->buttons) {
    // Makes the Escape key and the window's close button answer Cancel where the box offers it.
    if (answer == host::MessageAnswer::kCancel) box.setEscapeButton(QtButton(answer));
  }
  box.exec();
  const auto clicked = box.standardButton(box.clickedButton());
  for (const host::MessageAnswer answer : layout->buttons) {
    if (QtButton(answer) == clicked) return static_cast<std::int32_t>(answer);
  }
  // Reached when the clicked button matches none of the layout's, such as a box closed without a
  // click.
  return static_cast<std::int32_t>(layout->closed);
}

host::Status Dialogs::ShowAbout(std::string_view product_name, std::string_view version) {
  if (state_->had_parent && !state_->parent) return host::Fail(host::kObjectNotSet);
  const host::AboutBox about = host::AboutBoxOf(product_name, version);
  QString text;
  for (const std::string& line : about.lines) {
    // The text is shown as rich text, so a "<" or "&" in a product name must be escaped to appear
    // as itself.
    const QString escaped = ToQString(line).toHtmlEscaped();
    // Only the first line finds the text empty: it becomes bold, and each later one starts after a
    // line break.
    text += text.isEmpty() ? QStringLiteral("<b>%1</b>").arg(escaped)
                           : QStringLiteral("<br>") + escaped;
  }
  QMessageBox::about(state_->parent.data(), ToQString(about.title), text);
  return {};
}

}  // namespace morphel::qt
