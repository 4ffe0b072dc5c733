#include "morphel/control/window_attachment.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>
#include <vector>

#include "morphel/control/binding.h"
#include "morphel/control/screen_resolution.h"

namespace morphel::control {

namespace {

bool Stored(host::PropertyBag* bag, std::string_view key) {
  if (bag == nullptr) return false;
  auto stored = bag->ReadProperty(key, host::Variant());
  return stored && !stored->IsEmpty();
}

// An inner size and its frame, held to what a Long holds (a stored size may be the largest).
std::int32_t PlusFrame(std::int32_t inner, int frame) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      std::int64_t{inner} + frame, std::numeric_limits<std::int32_t>::min(),
      std::numeric_limits<std::int32_t>::max()));
}

bool IsSizeLimit(std::string_view name) {
  return name == "MinFormWidth" || name == "MinFormHeight" || name == "MaxFormWidth" ||
         name == "MaxFormHeight";
}

// The outer sizes that may leave the frame out, with their accessors.
struct OuterSize {
  std::string_view name;
  std::int32_t (Morphel::*get)() const;
  void (Morphel::*set)(std::int32_t);
  bool width;
};
constexpr std::array<OuterSize, 8> kOuterSizes = {{
    {"FormWidthDT", &Morphel::FormWidthDT, &Morphel::SetFormWidthDT, true},
    {"FormHeightDT", &Morphel::FormHeightDT, &Morphel::SetFormHeightDT, false},
    {"MinFormWidth", &Morphel::MinFormWidth, &Morphel::SetMinFormWidth, true},
    {"MinFormHeight", &Morphel::MinFormHeight, &Morphel::SetMinFormHeight, false},
    {"MaxFormWidth", &Morphel::MaxFormWidth, &Morphel::SetMaxFormWidth, true},
    {"MaxFormHeight", &Morphel::MaxFormHeight, &Morphel::SetMaxFormHeight, false},
    {"FormScaleWidthDT", &Morphel::FormScaleWidthDT, &Morphel::SetFormScaleWidthDT, true},
    {"FormScaleHeightDT", &Morphel::FormScaleHeightDT, &Morphel::SetFormScaleHeightDT, false},
}};

}  // namespace

WindowAttachment::WindowAttachment(AttachedWindow window, const Properties& settings,
                                   host::PropertyBag* stored)
    : site_(std::make_shared<WindowSite>(window.form)) {
  const auto screen_pixels = [](const host::Result<float>& size) {
    return size ? static_cast<std::int32_t>(*size) : 0;
  };
  engine::WindowForm& form = *window.form;
  const bool mdi = form.IsMDI();
  const engine::WindowSize client = form.ClientSize();
  const engine::WindowFrame frame_now = form.Frame();
  const bool shown = form.Shown();
  const int inner_width = client.width, inner_height = client.height;
  // What the designer would have recorded for this window on this screen.
  Properties given = settings;
  const auto or_else = [](std::int32_t& value, std::int32_t measured) {
    if (value == 0) value = measured;
  };
  or_else(given.ScreenHeightDT, screen_pixels(window.screen->Height()));
  or_else(given.ScreenWidthDT, screen_pixels(window.screen->Width()));
  or_else(given.FormHeightDT, inner_height + frame_now.height);
  or_else(given.FormWidthDT, inner_width + frame_now.width);
  or_else(given.FormScaleHeightDT, mdi ? given.FormHeightDT : inner_height);
  or_else(given.FormScaleWidthDT, mdi ? given.FormWidthDT : inner_width);
  // A window attached in code is designed on the screen it starts on, and classed as that one.
  given.Resolution = ResolutionOf(static_cast<float>(given.ScreenWidthDT),
                                  static_cast<float>(given.ScreenHeightDT));
  host::MemoryPropertyBag bag = BagOf(given, stored);

  Environment env;
  env.site = site_;
  env.screen = window.screen;
  env.dialogs = window.dialogs;
  env.settings = window.store;
  env.module = window.module;
  env.product_name = std::move(window.product_name);
  component_ = std::make_shared<Morphel>(std::move(env));

  const auto given_in = [&](std::string_view name, std::int32_t value) {
    return value != 0 || Stored(stored, name);
  };
  const bool width_given = given_in("FormWidthDT", settings.FormWidthDT);
  const bool height_given = given_in("FormHeightDT", settings.FormHeightDT);
  const bool scale_width_given = given_in("FormScaleWidthDT", settings.FormScaleWidthDT);
  const bool scale_height_given = given_in("FormScaleHeightDT", settings.FormScaleHeightDT);
  const bool complete = window.outer_sizes_are_inner;
  // Before its first show a window may not know its frame, so an outer design size taken from
  // it is its inner size. The first show knows the frame: the outer sizes are completed then,
  // before the component's Load handler reads them (this subscription comes first).
  auto frame_assumed = std::make_shared<bool>(false);
  const bool at_show = !shown && (!width_given || !height_given || complete);
  const std::weak_ptr<engine::WindowForm> weak_form = window.form;
  if (at_show) {
    // The bag is read now only: which sizes it gave is noted now; those have their frame.
    std::vector<std::string_view> stored_sizes;
    for (const OuterSize& size : kOuterSizes) {
      if (Stored(stored, size.name)) stored_sizes.push_back(size.name);
    }
    std::weak_ptr<Morphel> weak = component_;
    outer_size_at_load_ = window.form->Subscribe(
        {[=] {
           auto c = weak.lock();
           auto f = weak_form.lock();
           if (!c || !f) return;
           const engine::WindowFrame frame = f->Frame();
           *frame_assumed = !frame.known && frame.width == 0 && frame.height == 0;
           const auto plus = [&](std::int32_t inner, bool width) {
             return PlusFrame(inner, width ? frame.width : frame.height);
           };
           if (complete) {
             for (const OuterSize& size : kOuterSizes) {
               const bool scale = size.name.starts_with("FormScale");
               const std::int32_t value = ((*c).*size.get)();
               if ((scale && !mdi) || value <= 0 ||
                   std::find(stored_sizes.begin(), stored_sizes.end(), size.name) !=
                       stored_sizes.end()) {
                 continue;
               }
               ((*c).*size.set)(plus(value, size.width));
             }
           }
           const std::int32_t width = plus(mdi ? inner_width : c->FormScaleWidthDT(), true);
           const std::int32_t height = plus(mdi ? inner_height : c->FormScaleHeightDT(), false);
           if (!width_given) {
             c->SetFormWidthDT(width);
             if (mdi && !scale_width_given) c->SetFormScaleWidthDT(width);
           }
           if (!height_given) {
             c->SetFormHeightDT(height);
             if (mdi && !scale_height_given) c->SetFormScaleHeightDT(height);
           }
         },
         {}});
  }

  component_->ReadProperties(bag);
  if (at_show) {
    after_load_ = window.form->Subscribe({[frame_assumed, weak_form] {
                                            auto f = weak_form.lock();
                                            if (f && *frame_assumed) f->KeepClientGeometry();
                                          },
                                          {}});
  }
  // The toolkit stops a drag at the component's size limits; the component's own checks stay.
  const auto hand_limits = [weak_form](const Morphel& c) {
    if (auto f = weak_form.lock()) {
      f->SetOuterLimits({c.MinFormWidth(), c.MinFormHeight()},
                        {c.MaxFormWidth(), c.MaxFormHeight()});
    }
  };
  hand_limits(*component_);
  site_->OnPropertyChanged(
      [weak = std::weak_ptr<Morphel>(component_), hand_limits](std::string_view name) {
        auto c = weak.lock();
        if (c && IsSizeLimit(name)) hand_limits(*c);
      });
  if (shown) {
    Binding binding(*component_);
    binding.MyParent_Load();
    binding.MyParent_Resize();
  }
}

WindowAttachment::~WindowAttachment() {
  if (component_) Binding(*component_).UserControl_Terminate();
  component_.reset();
}

}  // namespace morphel::control
