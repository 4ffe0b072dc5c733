#pragma once
// A Visual Basic 6 form file as a live Qt window: real widgets where the file has controls, and
// the file's own Morphel component attached, so the layout follows the window's size.
//
//   auto window = morphel::qtfrm::BuildWindow("Form1.frm");
//   if (!window) { std::cerr << window.error() << "\n"; return 1; }
//   window->widget()->show();

#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "morphel/export.h"
#include "morphel/frm/document.h"
#include "morphel/frm/open_form.h"
#include "morphel/qt/attach.h"

class QWidget;

namespace morphel::qtfrm {

struct WindowOptions {
  // The screen the form was designed on; unset: as the file's component records it, else
  // 1024 x 768 (what OpenForm assumes). At Load the window is sized by the ratio of the current
  // screen to this one.
  std::optional<frm::ScreenPixels> design_screen;
  // Logical dots per inch for twips -> pixels; unset: the primary screen's.
  std::optional<double> dpi;
  // False builds the widgets only, without the component (for Designer files, pictures).
  bool attach = true;
  host::SettingsStore* store = nullptr;  // where SaveForm keeps layouts; null: QSettings
  engine::Module* module = nullptr;      // the engine's state; null: this thread's
  std::string product_name = "Morphel";
};

// The window and its component. The window is owned here and not shown yet: the first show is
// the form's Load.
class MORPHEL_EXPORT Window {
 public:
  Window(Window&&) noexcept;
  Window& operator=(Window&&) noexcept;
  ~Window();

  QWidget* widget() const;
  // The attached component; null when built with `attach = false`.
  qt::Attachment* attachment() const;
  // The file's WindowState: 0 normal, 1 minimized, 2 maximized (how to show it). A window saved
  // minimized is built at its design size, the size it is restored to.
  int window_state() const;
  // Twips in one pixel of the build (15 at 96 dpi).
  double twips_per_pixel() const;

 private:
  friend std::expected<Window, std::string> BuildWindow(const frm::Document&, std::string_view,
                                                        const WindowOptions&);
  struct State;
  explicit Window(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

// Builds the window for `document`; `file_name` names the file in errors. A file the reader
// cannot turn into a form gives the same one line as the in-memory runtime's OpenForm; a class
// without a widget of its own becomes a labelled placeholder frame.
MORPHEL_EXPORT std::expected<Window, std::string> BuildWindow(const frm::Document& document,
                                                              std::string_view file_name,
                                                              const WindowOptions& options = {});
// Reads the file first.
MORPHEL_EXPORT std::expected<Window, std::string> BuildWindow(const std::filesystem::path& path,
                                                              const WindowOptions& options = {});

}  // namespace morphel::qtfrm
