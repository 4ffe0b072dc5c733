#include "morphel/qt/dialogs.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <vector>

#include "qt_values.h"

namespace morphel::qt {

struct Dialogs::State {
  QPointer<QWidget> parent;
  bool had_parent = false;
};

Dialogs::Dialogs(QWidget* parent) : state_(std::make_unique<State>()) {
  state_->parent = parent;
  state_->had_parent = parent != nullptr;
}

Dialogs::~Dialogs() = default;

namespace {

// The host's answer codes.
enum Answer : std::int32_t { kOk = 1, kCancel = 2, kAbort = 3, kRetry = 4, kIgnore = 5 };

struct Button {
  QMessageBox::StandardButton qt;
  std::int32_t answer;
};

std::vector<Button> ButtonSet(std::int32_t set) {
  using B = QMessageBox;
  switch (set) {
    case 0:
      return {{B::Ok, kOk}};
    case 1:
      return {{B::Ok, kOk}, {B::Cancel, kCancel}};
    case 2:
      return {{B::Abort, kAbort}, {B::Retry, kRetry}, {B::Ignore, kIgnore}};
    case 3:
      return {{B::Yes, host::kAnswerYes}, {B::No, host::kAnswerNo}, {B::Cancel, kCancel}};
    case 4:
      return {{B::Yes, host::kAnswerYes}, {B::No, host::kAnswerNo}};
    case 5:
      return {{B::Retry, kRetry}, {B::Cancel, kCancel}};
    default:
      return {};
  }
}

QMessageBox::Icon IconOf(std::int32_t icon) {
  switch (icon) {
    case 16:
      return QMessageBox::Critical;
    case 32:
      return QMessageBox::Question;
    case 48:
      return QMessageBox::Warning;
    case 64:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

}  // namespace

host::Result<std::int32_t> Dialogs::MsgBox(std::string_view prompt, std::int32_t buttons,
                                           std::string_view title) {
  if (state_->had_parent && !state_->parent) return host::Fail(host::kObjectNotSet);
  const std::vector<Button> set = ButtonSet(buttons & 0x7);
  const std::int32_t icon = buttons & 0x70;
  const std::int32_t default_index = (buttons & 0x300) >> 8;
  if (set.empty() || icon > 64 || default_index >= static_cast<std::int32_t>(set.size())) {
    return host::Fail(host::kInvalidCall);
  }
  QMessageBox box(IconOf(icon), ToQString(title), ToQString(prompt), QMessageBox::NoButton,
                  state_->parent.data());
  for (const Button& button : set) box.addButton(button.qt);
  box.setDefaultButton(set[static_cast<std::size_t>(default_index)].qt);
  // Closing the box without a button answers as the host does: Cancel where there is one.
  for (const Button& button : set) {
    if (button.answer == kCancel) box.setEscapeButton(button.qt);
  }
  box.exec();
  const auto clicked = box.standardButton(box.clickedButton());
  for (const Button& button : set) {
    if (button.qt == clicked) return button.answer;
  }
  return set.size() == 1 ? set.front().answer : kCancel;
}

host::Status Dialogs::ShowAbout(std::string_view product_name, std::string_view version) {
  if (state_->had_parent && !state_->parent) return host::Fail(host::kObjectNotSet);
  const QString product = ToQString(product_name);
  QString text = QStringLiteral("<b>%1</b>").arg(product.toHtmlEscaped());
  if (!version.empty())
    text += QStringLiteral("<br>Version %1").arg(ToQString(version).toHtmlEscaped());
  text += QStringLiteral("<br>Keeps a form's layout in proportion to its size.");
  QMessageBox::about(state_->parent.data(), QStringLiteral("About %1").arg(product), text);
  return {};
}

}  // namespace morphel::qt
