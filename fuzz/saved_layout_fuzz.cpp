// Bytes as the saved-layout text in the settings store, restored persistent and then from memory
// onto a registered form, normal and MDI. A text that is not a layout must leave the form usable.
#include <cstdint>
#include <string>
#include <string_view>

#include "morphel/engine/module.h"
#include "morphel/engine/resize_pass.h"
#include "morphel/engine/save_restore.h"
#include "morphel/host/settings_store.h"
#include "morphel/sim/runtime.h"

namespace {

using namespace morphel;

constexpr std::size_t kMaxInput = 4096;

void RestoreOn(std::string_view text, bool mdi) {
  sim::Runtime runtime;
  auto form = runtime.CreateForm({.name = "frmMain", .mdi = mdi, .left = 120, .top = 90});
  form->AddControl("VB.TextBox", "Text1");
  form->Show();
  engine::Module module;
  engine::EngineSettings pass;
  pass.FormScaleWidthDT = 4680;
  pass.FormScaleHeightDT = 3195;
  engine::ResizePass(module, *form, pass);

  host::MemorySettingsStore settings;
  (void)settings.SaveSetting("App", "frmMain", engine::kSavedStateKey, text);
  engine::RestoreLayout(module, *form, true, "App", settings);
  engine::ResizePass(module, *form, pass);
  engine::RestoreLayout(module, *form, false, "", settings);
  engine::ResizePass(module, *form, pass);
  // What is saved next must be a layout again, whatever was restored.
  engine::SaveLayout(module, *form, true, "App", settings);
  (void)form->UserResize(6000, 4500);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  RestoreOn(text, false);
  RestoreOn(text, true);
  return 0;
}
