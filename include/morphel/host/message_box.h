#pragma once
// The host's message-box code taken apart once for every toolkit: the buttons, in order, each by
// the code it answers; the icon; the default button; the answer of a box closed without one.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "morphel/export.h"
#include "morphel/host/result.h"

namespace morphel::host {

// The answer codes of the host's buttons.
enum class MessageAnswer : std::int32_t { kOk = 1, kCancel, kAbort, kRetry, kIgnore, kYes, kNo };
enum class MessageIcon { kNone, kCritical, kQuestion, kWarning, kInformation };

struct MessageBoxLayout {
  std::vector<MessageAnswer> buttons;  // in the order the host shows them
  MessageIcon icon = MessageIcon::kNone;
  std::size_t default_button = 0;  // an index into `buttons`
  // The answer of a box closed without a button: a single button's, else Cancel's.
  MessageAnswer closed = MessageAnswer::kOk;
};

// `code` is button set (0..5) + icon (16, 32, 48, 64) + default button (0, 256, 512); 5 for a
// set, an icon or a default button the host does not have.
MORPHEL_EXPORT Result<MessageBoxLayout> DecodeMessageBox(std::int32_t code);

// The English caption of a button ("OK", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No").
MORPHEL_EXPORT std::string_view CaptionOf(MessageAnswer answer);

// The component's about box as every toolkit shows it: "About <product>" over the product's
// name, "Version <version>" (unless `version` is empty) and what the component does.
struct AboutBox {
  std::string title;
  std::vector<std::string> lines;  // the first is the product's name
};
MORPHEL_EXPORT AboutBox AboutBoxOf(std::string_view product_name, std::string_view version);

}  // namespace morphel::host
