#pragma once
// Modal dialogs the component shows: the host's message box and its own about box.

#include <cstdint>
#include <string_view>

#include "morphel/export.h"
#include "morphel/host/result.h"

namespace morphel::host {

// Message-box button codes and results used by the component.
inline constexpr std::int32_t kYesNoExclamation = 52;  // vbYesNo + vbExclamation
inline constexpr std::int32_t kAnswerYes = 6;          // vbYes
inline constexpr std::int32_t kAnswerNo = 7;           // vbNo

class MORPHEL_EXPORT Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Shows a modal message box; the result is the code of the button pressed.
  virtual Result<std::int32_t> MsgBox(std::string_view prompt, std::int32_t buttons,
                                      std::string_view title) = 0;
  // Shows the component's about box modally and returns when it is closed.
  virtual Status ShowAbout(std::string_view product_name, std::string_view version) = 0;
};

}  // namespace morphel::host
