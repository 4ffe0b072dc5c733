/*
 * Turns a form document into a running form with its component bound. The OpenForm overloads build
 * the form and hand it to OpenedForm::Bind, which settles two screen sizes, the one designed for
 * and the one run on, finds or adds the component's control, and binds it. The runtime has the
 * design size while missing properties are worked out and gets the run size just before binding,
 * so these steps must keep their order. Failures come back as text.
 */
#include "morphel/frm/open_form.h"

#include <utility>

#include "morphel/frm/reader.h"
#include "morphel/sim/component.h"

namespace morphel::frm {

namespace {

constexpr ScreenPixels kDefaultDesignScreen{1024, 768};

// Gives nullopt for a missing key, a value that does not convert, zero or a negative number, so a
// result is at least 1.
std::optional<int> StoredPixels(const host::MemoryPropertyBag& bag, std::string_view key) {
  const host::Variant* value = bag.Find(key);
  if (value == nullptr) return std::nullopt;
  auto number = value->ToLong();
  if (!number || *number <= 0) return std::nullopt;
  return *number;
}

std::string Describe(const host::HostError& error) {
  // Error 380 from a source S reads "error 380 (description) in S"; an empty source drops the
  // ending.
  std::string text =
      "error " + std::to_string(error.number()) + " (" + std::string(error.description()) + ")";
  if (!error.source().empty()) text += " in " + error.source();
  return text;
}

}  // namespace

std::expected<OpenedForm, std::string> OpenForm(const Document& document, sim::Runtime& runtime,
                                                std::string_view file_name, OpenOptions options) {
  BuildOptions build_options;
  // At 1440 twips to the inch, the fallback of 15 stands for 96 pixels to the inch.
  build_options.twips_per_pixel = TwipsPerPixelOf(document).value_or(15.0f);
  auto built = BuildForm(document, runtime, file_name, build_options);
  if (!built) return std::unexpected(built.error().Message());
  return OpenedForm::Bind(std::move(*built), runtime, file_name, options);
}

std::expected<OpenedForm, std::string> OpenForm(Document&& document, sim::Runtime& runtime,
                                                std::string_view file_name, OpenOptions options) {
  BuildOptions build_options;
  build_options.twips_per_pixel = TwipsPerPixelOf(document).value_or(15.0f);
  // A named rvalue reference is itself an lvalue, so without std::move the document would not be
  // passed on as an rvalue.
  auto built = BuildForm(std::move(document), runtime, file_name, build_options);
  if (!built) return std::unexpected(built.error().Message());
  return OpenedForm::Bind(std::move(*built), runtime, file_name, options);
}

std::expected<OpenedForm, std::string> OpenedForm::Bind(BuiltForm built, sim::Runtime& runtime,
                                                        std::string_view file_name,
                                                        const OpenOptions& options) {
  OpenedForm opened;
  opened.built_ = std::move(built);
  sim::Form& form = *opened.built_.form;

  ScreenPixels design = kDefaultDesignScreen;
  if (opened.built_.morphel_bag) {
    const auto width = StoredPixels(*opened.built_.morphel_bag, "ScreenWidthDT");
    const auto height = StoredPixels(*opened.built_.morphel_bag, "ScreenHeightDT");
    // The stored pair counts only as a whole: a width of 800 without a usable height leaves the
    // design at 1024 by 768.
    if (width && height) design = ScreenPixels{*width, *height};
  }
  if (options.design_screen) design = *options.design_screen;
  // With no run screen asked for, the form runs at its design size. The design size already
  // includes the caller's override here.
  const ScreenPixels screen = options.screen.value_or(design);
  opened.design_screen_ = design;
  runtime.screen().SetPixels(design.width, design.height);

  try {
    opened.extender_ = opened.built_.morphel;
    if (!opened.extender_) {
      opened.extender_ = form.AddControl(sim::kMorphelClass, sim::FreeComponentName(form));
      opened.added_ = true;
    }
    sim::ComponentOptions component_options;
    component_options.settings = options.settings;
    component_options.module = options.module;
    component_options.product_name = options.product_name;

    host::MemoryPropertyBag bag;
    if (opened.built_.morphel_bag) {
      // A copy, so the changes below leave the bag in `built_` as the document stored it.
      bag = *opened.built_.morphel_bag;
      if (options.design_screen) {
        // The component reads its design size from the bag, so an override has to be written there
        // too, or bag and `design_screen_` would disagree.
        bag.Put("ScreenWidthDT", host::Variant(static_cast<std::int32_t>(design.width)));
        bag.Put("ScreenHeightDT", host::Variant(static_cast<std::int32_t>(design.height)));
      }
    } else {
      // What the designer would have stored: defaults, the design screen and the form's sizes.
      bag = sim::DesignedProperties(runtime, opened.extender_, component_options);
    }
    // DesignedProperties is called above, before run mode and the run screen take over; moving
    // these two lines up would give it the wrong screen size.
    runtime.SetMode(sim::Mode::Run);
    runtime.screen().SetPixels(screen.width, screen.height);
    opened.component_ = sim::BindComponent(runtime, opened.extender_, bag, component_options);
  } catch (const host::HostError& error) {
    return std::unexpected(std::string(file_name) + ": the component stopped with " +
                           Describe(error));
  }
  return opened;
}

std::expected<OpenedForm, std::string> OpenForm(const std::filesystem::path& path,
                                                sim::Runtime& runtime, OpenOptions options) {
  auto document = ReadDocument(path);
  // Moving the document selects the rvalue overload. The temporary path string lives until that
  // call returns, which is long enough for its string_view.
  if (!document) return std::unexpected(document.error().Message());
  return OpenForm(std::move(*document), runtime, path.string(), std::move(options));
}

}  // namespace morphel::frm
