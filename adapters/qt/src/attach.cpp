#include "morphel/qt/attach.h"

#include <QWidget>
#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "morphel/control/window_site.h"
#include "morphel/qt/dialogs.h"
#include "morphel/qt/screen.h"
#include "morphel/qt/settings_store.h"

namespace morphel::qt {

namespace {

bool Has(host::PropertyBag* bag, std::string_view key, host::Variant& value) {
  if (bag == nullptr) return false;
  auto stored = bag->ReadProperty(key, host::Variant());
  if (!stored || stored->IsEmpty()) return false;
  value = std::move(*stored);
  return true;
}

bool Given(host::PropertyBag* bag, std::string_view key) {
  host::Variant ignored;
  return Has(bag, key, ignored);
}

// Qt stops a drag at the component's size limits; the component's own checks stay.
void HandLimitsToQt(Form& form, const control::Morphel& component) {
  form.SetOuterSizeLimits({component.MinFormWidth(), component.MinFormHeight()},
                          {component.MaxFormWidth(), component.MaxFormHeight()});
}

// An inner size and its frame, held to what a Long holds (a stored size may be the largest).
std::int32_t PlusFrame(std::int32_t inner, int frame) {
  const std::int64_t sum = std::int64_t{inner} + frame;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Outer sizes given without the frame, each with it now; a size left at 0 stays unset, and one
// that a stored set of properties gave (`stored` holds its name) already has its frame.
void CompleteOuterSizes(control::Morphel& c, QSize frame, bool mdi,
                        const std::function<bool(std::string_view)>& stored) {
  const auto width = [&](std::int32_t inner) { return PlusFrame(inner, frame.width()); };
  const auto height = [&](std::int32_t inner) { return PlusFrame(inner, frame.height()); };
  const auto due = [&](std::string_view name, std::int32_t value) {
    return value > 0 && !stored(name);
  };
  if (due("FormWidthDT", c.FormWidthDT())) c.SetFormWidthDT(width(c.FormWidthDT()));
  if (due("FormHeightDT", c.FormHeightDT())) c.SetFormHeightDT(height(c.FormHeightDT()));
  if (due("MinFormWidth", c.MinFormWidth())) c.SetMinFormWidth(width(c.MinFormWidth()));
  if (due("MinFormHeight", c.MinFormHeight())) c.SetMinFormHeight(height(c.MinFormHeight()));
  if (due("MaxFormWidth", c.MaxFormWidth())) c.SetMaxFormWidth(width(c.MaxFormWidth()));
  if (due("MaxFormHeight", c.MaxFormHeight())) c.SetMaxFormHeight(height(c.MaxFormHeight()));
  if (!mdi) return;
  if (due("FormScaleWidthDT", c.FormScaleWidthDT())) {
    c.SetFormScaleWidthDT(width(c.FormScaleWidthDT()));
  }
  if (due("FormScaleHeightDT", c.FormScaleHeightDT())) {
    c.SetFormScaleHeightDT(height(c.FormScaleHeightDT()));
  }
}

bool IsSizeLimit(std::string_view name) {
  return name == "MinFormWidth" || name == "MinFormHeight" || name == "MaxFormWidth" ||
         name == "MaxFormHeight";
}

}  // namespace

struct Attachment::State {
  // Declared before the component, which borrows them and so must go first.
  std::shared_ptr<Form> form;
  std::shared_ptr<control::WindowSite> site;
  std::unique_ptr<Screen> screen;
  std::unique_ptr<Dialogs> dialogs;
  std::unique_ptr<SettingsStore> own_store;
  host::Subscription outer_size_at_load;
  host::Subscription after_load;
  std::shared_ptr<control::Morphel> component;
  host::Subscription geometry_applied;

  ~State() {
    if (component) control::Binding(*component).UserControl_Terminate();
    component.reset();
  }
};

Attachment::Attachment(std::unique_ptr<State> state) : state_(std::move(state)) {}
Attachment::Attachment(Attachment&&) noexcept = default;
Attachment& Attachment::operator=(Attachment&&) noexcept = default;
Attachment::~Attachment() = default;

control::Morphel& Attachment::component() const {
  return *state_->component;
}
std::shared_ptr<control::Morphel> Attachment::shared() const {
  return state_->component;
}
std::shared_ptr<Form> Attachment::form() const {
  return state_->form;
}

namespace {

constexpr const char* kOuterSizesAreInner = "morphel_OuterSizesAreInner";

QByteArray DynamicName(std::string_view property) {
  return QByteArray("morphel_") +
         QByteArray(property.data(), static_cast<qsizetype>(property.size()));
}

// The properties the window carries, for those the code leaves at their defaults and its bag
// does not hold: what is given in code wins. They count as given in code (a Designer file of a
// window from a form file keeps the settings its builder gave Attach).
void TakeWindowSettings(const QWidget& window, AttachOptions& options) {
  const control::Properties defaults;
  bool any = false;
  for (const control::PropertyInfo& property : control::PropertyTable()) {
    if (property.let == control::LetRule::ReadOnly) continue;
    const QVariant carried = window.property(DynamicName(property.name).constData());
    if (!carried.isValid() || Given(options.properties, property.name)) continue;
    if (!(control::ValueOf(options.settings, property) == control::ValueOf(defaults, property))) {
      continue;
    }
    const host::Variant value =
        carried.typeId() == QMetaType::Bool
            ? host::Variant::FromBool(carried.toBool())
            : host::Variant(static_cast<std::int32_t>(carried.toLongLong()));
    any |= control::Assign(options.settings, property, value).has_value();
  }
  if (any && window.property(kOuterSizesAreInner).toBool()) options.outer_sizes_are_inner = true;
}

}  // namespace

void StoreSettings(QWidget& window, const MorphelSettings& settings, bool outer_sizes_are_inner) {
  for (const control::PropertyInfo& property : control::PropertyTable()) {
    if (property.let == control::LetRule::ReadOnly) continue;
    const host::Variant value = control::ValueOf(settings, property);
    QVariant carried;
    if (value.type() == host::VarType::Boolean) {
      carried = value.ToBool().value_or(false);
    } else {
      carried = static_cast<int>(value.ToLong().value_or(0));
    }
    window.setProperty(DynamicName(property.name).constData(), carried);
  }
  window.setProperty(kOuterSizesAreInner, outer_sizes_are_inner);
}

Attachment Attach(QWidget* window, AttachOptions options) {
  if (window == nullptr) throw host::HostError(host::kObjectNotSet, "morphel::qt::Attach");
  TakeWindowSettings(*window, options);
  auto state = std::make_unique<Attachment::State>();
  state->form = MakeForm(window);
  state->site = std::make_shared<control::WindowSite>(state->form);
  state->screen = std::make_unique<Screen>(window);
  state->dialogs = std::make_unique<Dialogs>(window);
  host::SettingsStore* store = options.store;
  if (store == nullptr) {
    state->own_store = std::make_unique<SettingsStore>();
    store = state->own_store.get();
  }

  const MorphelSettings& s = options.settings;
  const auto screen_width = state->screen->Width();
  const auto screen_height = state->screen->Height();
  auto screen_pixels = [](const host::Result<float>& twips) {
    return twips ? static_cast<std::int32_t>(*twips) : 0;
  };
  const QSize frame = state->form->FrameSize();
  // A child form's window is its sub-window; its inner size is its widget's. An MDI form scales
  // against its outer size, which its bars do not take from.
  QWidget& framed = *state->form->widget();
  const QSize inner = state->form->client()->size();
  const bool mdi = state->form->IsMDIForm();
  // What the designer would have recorded for this window on this screen.
  control::Properties given = s;
  auto or_else = [](std::int32_t& value, std::int32_t measured) {
    if (value == 0) value = measured;
  };
  or_else(given.ScreenHeightDT, screen_pixels(screen_height));
  or_else(given.ScreenWidthDT, screen_pixels(screen_width));
  or_else(given.FormHeightDT, inner.height() + frame.height());
  or_else(given.FormWidthDT, inner.width() + frame.width());
  or_else(given.FormScaleHeightDT, mdi ? given.FormHeightDT : inner.height());
  or_else(given.FormScaleWidthDT, mdi ? given.FormWidthDT : inner.width());
  // A window attached in code is designed on the screen it starts on, and classed as that one.
  given.Resolution = control::ResolutionOf(static_cast<float>(given.ScreenWidthDT),
                                           static_cast<float>(given.ScreenHeightDT));
  host::MemoryPropertyBag bag = control::BagOf(given, options.properties);

  control::Environment env;
  env.site = state->site;
  env.screen = state->screen.get();
  env.dialogs = state->dialogs.get();
  env.settings = store;
  env.module = options.module;
  env.product_name = std::move(options.product_name);
  state->component = std::make_shared<control::Morphel>(std::move(env));
  // The form applies the pass's geometry when its Resize is over; the application's handlers of
  // ResizeComplete, which come later in line, see it applied already.
  state->geometry_applied =
      state->component->OnResizeComplete([form = std::weak_ptr<Form>(state->form)] {
        if (auto f = form.lock()) f->ApplyHeldGeometry();
      });

  // Before its first show a window has no frame, so the outer design size taken above is its
  // inner size. The first show knows the frame: the outer size is completed then, before the
  // component's Load handler reads it (this subscription comes first).
  const bool outer_width_given = s.FormWidthDT != 0 || Given(options.properties, "FormWidthDT");
  // Set at a Load whose frame was not yet told (X11 frames a window after its show): the outer
  // design size then is the inner one, and the load placement stays the client geometry.
  std::shared_ptr<bool> frame_assumed;
  const bool outer_height_given = s.FormHeightDT != 0 || Given(options.properties, "FormHeightDT");
  const bool scale_width_given =
      s.FormScaleWidthDT != 0 || Given(options.properties, "FormScaleWidthDT");
  const bool scale_height_given =
      s.FormScaleHeightDT != 0 || Given(options.properties, "FormScaleHeightDT");
  const bool complete = options.outer_sizes_are_inner;
  if (!framed.isVisible() && (!outer_width_given || !outer_height_given || complete)) {
    std::weak_ptr<control::Morphel> weak = state->component;
    Form* form = state->form.get();
    // The bag is read during Attach only: which sizes it gave is noted now.
    std::vector<std::string> stored_sizes;
    for (const char* name :
         {"FormWidthDT", "FormHeightDT", "MinFormWidth", "MinFormHeight", "MaxFormWidth",
          "MaxFormHeight", "FormScaleWidthDT", "FormScaleHeightDT"}) {
      if (Given(options.properties, name)) stored_sizes.emplace_back(name);
    }
    frame_assumed = std::make_shared<bool>(false);
    state->outer_size_at_load = state->form->Subscribe(
        {[=] {
           auto component = weak.lock();
           if (!component || form->widget() == nullptr) return;
           const QSize extra = form->FrameSize();
           *frame_assumed = !form->FrameKnown() && extra.isEmpty();
           const QSize base =
               mdi ? inner : QSize(component->FormScaleWidthDT(), component->FormScaleHeightDT());
           const std::int32_t width = PlusFrame(base.width(), extra.width());
           const std::int32_t height = PlusFrame(base.height(), extra.height());
           if (complete) {
             CompleteOuterSizes(*component, extra, mdi, [&](std::string_view name) {
               return std::find(stored_sizes.begin(), stored_sizes.end(), name) !=
                      stored_sizes.end();
             });
           }
           if (!outer_width_given) {
             component->SetFormWidthDT(width);
             if (mdi && !scale_width_given) component->SetFormScaleWidthDT(width);
           }
           if (!outer_height_given) {
             component->SetFormHeightDT(height);
             if (mdi && !scale_height_given) component->SetFormScaleHeightDT(height);
           }
         },
         {}});
  }

  const bool shown = framed.isVisible();
  state->component->ReadProperties(bag);
  if (frame_assumed) {
    Form* form = state->form.get();
    state->after_load = state->form->Subscribe({[form, frame_assumed] {
                                                  if (*frame_assumed) form->KeepClientGeometry();
                                                },
                                                {}});
  }
  state->form->SetKeepOnScreen(options.keep_on_screen);
  HandLimitsToQt(*state->form, *state->component);
  {
    std::weak_ptr<control::Morphel> weak = state->component;
    std::weak_ptr<Form> form = state->form;
    state->site->OnPropertyChanged([weak, form](std::string_view name) {
      auto component = weak.lock();
      auto target = form.lock();
      if (component && target && IsSizeLimit(name)) HandLimitsToQt(*target, *component);
    });
  }
  if (shown) {
    control::Binding binding(*state->component);
    binding.MyParent_Load();
    binding.MyParent_Resize();
  }
  return Attachment(std::move(state));
}

}  // namespace morphel::qt
