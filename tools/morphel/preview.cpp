#include "preview.h"

#include <cmath>

#include "morphel/control/morphel.h"
#include "morphel/frm/form_builder.h"
#include "morphel/frm/reader.h"
#include "morphel/sim/runtime.h"

namespace morphel::tool {

namespace {

constexpr PixelSize kDefaultDesignScreen{1024, 768};

std::optional<int> StoredLong(const host::MemoryPropertyBag& bag, std::string_view key) {
  const host::Variant* value = bag.Find(key);
  if (value == nullptr) return std::nullopt;
  auto number = value->ToLong();
  if (!number || *number <= 0) return std::nullopt;
  return *number;
}

// Names the component the tool adds to a file that has none, clear of the file's own names.
std::string FreeName(sim::SimForm& form) {
  for (int i = 1;; ++i) {
    std::string name = "Morphel" + std::to_string(i);
    if (!form.FindControl(name)) return name;
  }
}

std::string Describe(const host::HostError& error) {
  std::string text =
      "error " + std::to_string(error.number()) + " (" + std::string(error.description()) + ")";
  if (!error.source().empty()) text += " in " + error.source();
  return text;
}

}  // namespace

std::expected<PreviewResult, std::string> RunPreview(const CommandLine& command) {
  auto document = frm::ReadDocument(command.form_file);
  if (!document) return std::unexpected(document.error().Message());

  // The design screen: as asked, else as the file's component recorded it, else the default.
  sim::Runtime runtime(
      sim::ScreenSpec{kDefaultDesignScreen.width, kDefaultDesignScreen.height, 15});
  runtime.journal().SetEnabled(false);
  auto built = frm::BuildForm(*document, runtime, command.form_file);
  if (!built) return std::unexpected(built.error().Message());
  sim::SimForm& form = *built->form;

  PixelSize design = kDefaultDesignScreen;
  if (built->morphel_bag) {
    const auto width = StoredLong(*built->morphel_bag, "ScreenWidthDT");
    const auto height = StoredLong(*built->morphel_bag, "ScreenHeightDT");
    if (width && height) design = PixelSize{*width, *height};
  }
  if (command.design_screen) design = *command.design_screen;
  const PixelSize screen = command.screen.value_or(design);
  runtime.screen().SetPixels(design.width, design.height);

  PreviewResult result;
  result.design = TakeLayout(form, built->class_names);

  engine::Module module;
  sim::SimControlPtr extender = built->morphel;
  sim::SimControlPtr added;
  host::MemoryPropertyBag bag;
  try {
    if (!extender) {
      added = form.AddControl(sim::kMorphelClass, FreeName(form));
      extender = added;
    }
    control::Environment env;
    env.site = extender->site();
    env.screen = &runtime.screen();
    env.dialogs = &runtime.dialogs();
    env.module = &module;
    env.product_name = "morphel preview";
    if (built->morphel_bag) {
      bag = *built->morphel_bag;
      if (command.design_screen) {
        bag.Put("ScreenWidthDT", host::Variant(static_cast<std::int32_t>(design.width)));
        bag.Put("ScreenHeightDT", host::Variant(static_cast<std::int32_t>(design.height)));
      }
    } else {
      // What the designer would have stored: defaults, the design screen and the form's sizes.
      runtime.SetUserMode(false);
      auto designer = std::make_shared<control::Morphel>(env);
      extender->SetInner(designer);
      designer->InitProperties();
      designer->WriteProperties(bag);
      designer->UserControl_Terminate();
    }
    runtime.SetUserMode(true);
    runtime.screen().SetPixels(screen.width, screen.height);
    auto component = std::make_shared<control::Morphel>(env);
    extender->SetInner(component);
    // The host tells a user control when its extender was sized; it keeps its own size.
    std::weak_ptr<control::Morphel> weak = component;
    extender->SetResizeHook([weak] {
      if (auto alive = weak.lock()) alive->UserControl_Resize();
    });
    component->ReadProperties(bag);
    form.Show();

    if (command.size) {
      (void)form.UserResize(static_cast<float>(command.size->width),
                            static_cast<float>(command.size->height));
    } else if (command.width_percent && command.height_percent) {
      const double inner_width = result.design.inner_width_twips * *command.width_percent / 100;
      const double inner_height = result.design.inner_height_twips * *command.height_percent / 100;
      const sim::FrameInsets frame = form.frame();
      (void)form.UserResize(static_cast<float>(inner_width + frame.left + frame.right),
                            static_cast<float>(inner_height + frame.top + frame.bottom));
    }
    result.resized = TakeLayout(form, built->class_names, added);
    if (auto percent = engine::ScaleWidthPercent(module, form)) {
      result.resized.width_percent = *percent;
    }
    if (auto percent = engine::ScaleHeightPercent(module, form)) {
      result.resized.height_percent = *percent;
    }
    result.reference = module.registry.ControlRecords();
    extender->SetResizeHook({});
    component->UserControl_Terminate();
  } catch (const host::HostError& error) {
    return std::unexpected(command.form_file + ": the component stopped with " + Describe(error));
  }
  result.document = std::move(*document);
  return result;
}

}  // namespace morphel::tool
