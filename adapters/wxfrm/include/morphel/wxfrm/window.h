#pragma once
// A Visual Basic 6 form file as a live wx window: native wx controls where the file has
// controls, and the file's Morphel component attached, so the layout follows the window's size.
//
//   auto window = morphel::wxfrm::BuildWindow("Form1.frm");
//   if (!window) { std::cerr << window.error() << "\n"; return 1; }
//   window->frame()->Show();

#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "morphel/export.h"
#include "morphel/frm/form_model.h"
#include "morphel/wx/attach.h"

class wxFrame;

namespace morphel::wxfrm {

struct WindowOptions {
  std::optional<double> dpi;             // logical dots per inch for twips -> pixels; unset: 96
  bool attach = true;                    // false: the windows only, without the component
  host::SettingsStore* store = nullptr;  // where SaveForm keeps layouts; null: the default store
  engine::Module* module = nullptr;      // the engine's state; null: this thread's
  std::string product_name = "Morphel";
};

// The frame and its component. The frame is owned here (destroyed with it) and not shown yet:
// the first show is the form's Load.
class MORPHEL_EXPORT Window {
 public:
  Window(Window&&) noexcept;
  Window& operator=(Window&&) noexcept;
  ~Window();
  wxFrame* frame() const;
  wx::Attachment* attachment() const;  // null when built with `attach = false`
  int window_state() const;            // the file's WindowState: 0 normal, 1 minimized, 2 maximized

 private:
  friend std::expected<Window, std::string> BuildWindow(const frm::FormModel&,
                                                        const WindowOptions&);
  struct State;
  explicit Window(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

// Builds the window for `model`; needs a running wx application. A class without a window of
// its own becomes a labelled placeholder panel of its size.
MORPHEL_EXPORT std::expected<Window, std::string> BuildWindow(const frm::FormModel& model,
                                                              const WindowOptions& options = {});
// Reads the form file (and the .frx beside it) first; errors are one line naming the file.
MORPHEL_EXPORT std::expected<Window, std::string> BuildWindow(const std::filesystem::path& path,
                                                              const WindowOptions& options = {});

}  // namespace morphel::wxfrm
