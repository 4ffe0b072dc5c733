/*
 * Decodes a message box's numeric code into buttons, icon and default button, gives each answer
 * its caption, and composes the lines of an about box. The decoder checks every field it extracts
 * before it casts the icon, so one bad field fails the whole call. Bits outside its three masks
 * are ignored.
 */
#include "morphel/host/message_box.h"

#include "morphel/host/errors.h"

namespace morphel::host {

namespace {

// An empty list means there is no such set (6 and 7); DecodeMessageBox turns it into kInvalidCall.
std::vector<MessageAnswer> ButtonSet(std::int32_t set) {
  using A = MessageAnswer;
  switch (set) {
    case 0:
      return {A::kOk};
    case 1:
      return {A::kOk, A::kCancel};
    case 2:
      return {A::kAbort, A::kRetry, A::kIgnore};
    case 3:
      return {A::kYes, A::kNo, A::kCancel};
    case 4:
      return {A::kYes, A::kNo};
    case 5:
      return {A::kRetry, A::kCancel};
    default:
      return {};
  }
}

}  // namespace

Result<MessageBoxLayout> DecodeMessageBox(std::int32_t code) {
  MessageBoxLayout layout;
  // Code 292 (0x124) gives set 4, Yes and No; icon bits 32, so icon 2; and default index 1, the No
  // button. With set 0 the same index would fail, as OK stands alone.
  layout.buttons = ButtonSet(code & 0x7);
  const std::int32_t icon = code & 0x70;
  layout.default_button = static_cast<std::size_t>((code & 0x300) >> 8);
  if (layout.buttons.empty() || icon > 64 || layout.default_button >= layout.buttons.size()) {
    return Fail(kInvalidCall);
  }
  layout.icon = static_cast<MessageIcon>(icon / 16);
  layout.closed = layout.buttons.size() == 1 ? layout.buttons.front() : MessageAnswer::kCancel;
  return layout;
}

std::string_view CaptionOf(MessageAnswer answer) {
  switch (answer) {
    case MessageAnswer::kOk:
      return "OK";
    case MessageAnswer::kCancel:
      return "Cancel";
    case MessageAnswer::kAbort:
      return "Abort";
    case MessageAnswer::kRetry:
      return "Retry";
    case MessageAnswer::kIgnore:
      return "Ignore";
    case MessageAnswer::kYes:
      return "Yes";
    case MessageAnswer::kNo:
      return "No";
  }
  return {};
}

AboutBox AboutBoxOf(std::string_view product_name, std::string_view version) {
  AboutBox box{.title = "About " + std::string(product_name), .lines = {std::string(product_name)}};
  if (!version.empty()) box.lines.push_back("Version " + std::string(version));
  box.lines.emplace_back("Keeps a form's layout in proportion to its size.");
  return box;
}

}  // namespace morphel::host
