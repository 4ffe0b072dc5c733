#pragma once
// Opens a form file in the in-memory runtime with its Morphel component, ready to be shown:
// the few lines an application needs to preview or drive a designed form.
//
//   sim::Runtime runtime;
//   auto opened = frm::OpenForm("Form1.frm", runtime, {.screen = frm::ScreenPixels{1280, 1024}});
//   opened->form().Show();               // Load, then the first Resize: controls follow
//   opened->form().UserResize(9000, 7000);

#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "morphel/control/morphel.h"
#include "morphel/export.h"
#include "morphel/frm/document.h"
#include "morphel/frm/form_builder.h"
#include "morphel/sim/runtime.h"

namespace morphel::frm {

struct ScreenPixels {
  int width = 1024;
  int height = 768;
};

struct OpenOptions {
  // The screen the form runs on; unset: the screen it was designed on.
  std::optional<ScreenPixels> screen = {};
  // The screen it was designed on; unset: as the file's component records it, else 1024 x 768.
  std::optional<ScreenPixels> design_screen = {};
  host::SettingsStore* settings = nullptr;  // where SaveForm keeps layouts; null: in memory
  engine::Module* module = nullptr;         // the engine's state; null: this thread's
  std::string product_name = "Morphel";
};

// A built form with its bound component. The form owns the component (through its extender) and
// the component only watches the form: once no handle of the form is left, both are freed.
class OpenedForm {
 public:
  sim::Form& form() const { return *built_.form; }
  const sim::FormPtr& form_ptr() const { return built_.form; }
  control::Morphel& component() const { return *component_; }
  const std::shared_ptr<control::Morphel>& component_ptr() const { return component_; }
  // The control that carries the component: the file's own, or one added for a file without.
  const sim::ControlPtr& extender() const { return extender_; }
  bool component_added() const { return added_; }
  const BuiltForm& built() const { return built_; }
  ScreenPixels design_screen() const { return design_screen_; }

 private:
  friend std::expected<OpenedForm, std::string> OpenForm(const Document&, sim::Runtime&,
                                                         std::string_view, OpenOptions);
  friend std::expected<OpenedForm, std::string> OpenForm(Document&&, sim::Runtime&,
                                                         std::string_view, OpenOptions);
  OpenedForm() = default;
  // Gives the built form its component.
  static std::expected<OpenedForm, std::string> Bind(BuiltForm built, sim::Runtime& runtime,
                                                     std::string_view file_name,
                                                     const OpenOptions& options);

  BuiltForm built_;
  std::shared_ptr<control::Morphel> component_;
  sim::ControlPtr extender_;
  bool added_ = false;
  ScreenPixels design_screen_;
};

// Builds `document` in `runtime`, sets the runtime's screen, and gives the form its component:
// the file's MorphelCtl.Morphel with its stored properties or, where the file has none, one with
// default properties whose design-time sizes are the file's form sizes (as saving it in the
// designer records them). The component has read its properties and is bound; the form is not
// shown yet. Errors are one line naming the file.
MORPHEL_EXPORT std::expected<OpenedForm, std::string> OpenForm(const Document& document,
                                                               sim::Runtime& runtime,
                                                               std::string_view file_name,
                                                               OpenOptions options = {});
// The same, taking `document` apart as it builds the form (BuildModel of an rvalue): for a large
// form that is not needed afterwards.
MORPHEL_EXPORT std::expected<OpenedForm, std::string> OpenForm(Document&& document,
                                                               sim::Runtime& runtime,
                                                               std::string_view file_name,
                                                               OpenOptions options = {});
// Reads the file first.
MORPHEL_EXPORT std::expected<OpenedForm, std::string> OpenForm(const std::filesystem::path& path,
                                                               sim::Runtime& runtime,
                                                               OpenOptions options = {});

}  // namespace morphel::frm
