#pragma once
// The host's message box and about box over QMessageBox, modal over the given window.

#include <memory>

#include "morphel/export.h"
#include "morphel/host/dialogs.h"

class QWidget;

namespace morphel::qt {

class MORPHEL_EXPORT Dialogs final : public host::Dialogs {
 public:
  explicit Dialogs(QWidget* parent = nullptr);
  ~Dialogs() override;
  // `buttons` is the host's code: button set (0..5) + icon (16, 32, 48, 64) + default button
  // (0, 256, 512); the result is the host's code of the button pressed (1..7).
  host::Result<std::int32_t> MsgBox(std::string_view prompt, std::int32_t buttons,
                                    std::string_view title) override;
  host::Status ShowAbout(std::string_view product_name, std::string_view version) override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace morphel::qt
