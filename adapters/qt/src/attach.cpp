#include "morphel/qt/attach.h"

#include <QWidget>
#include <string>

#include "morphel/control/window_attachment.h"
#include "morphel/qt/dialogs.h"
#include "morphel/qt/screen.h"
#include "morphel/qt/settings_store.h"

namespace morphel::qt {

namespace {

bool Given(host::PropertyBag* bag, std::string_view key) {
  if (bag == nullptr) return false;
  auto stored = bag->ReadProperty(key, host::Variant());
  return stored && !stored->IsEmpty();
}

}  // namespace

struct Attachment::State {
  // Declared before the component, which borrows them and so must go first.
  std::shared_ptr<Form> form;
  std::unique_ptr<Screen> screen;
  std::unique_ptr<Dialogs> dialogs;
  std::unique_ptr<SettingsStore> own_store;
  std::unique_ptr<control::WindowAttachment> attached;
  host::Subscription geometry_applied;
};

Attachment::Attachment(std::unique_ptr<State> state) : state_(std::move(state)) {}
Attachment::Attachment(Attachment&&) noexcept = default;
Attachment& Attachment::operator=(Attachment&&) noexcept = default;
Attachment::~Attachment() = default;

control::Morphel& Attachment::component() const {
  return state_->attached->component();
}
std::shared_ptr<control::Morphel> Attachment::shared() const {
  return state_->attached->shared();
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
  state->screen = std::make_unique<Screen>(window);
  state->dialogs = std::make_unique<Dialogs>(window);
  host::SettingsStore* store = options.store;
  if (store == nullptr) {
    state->own_store = std::make_unique<SettingsStore>();
    store = state->own_store.get();
  }
  state->form->SetKeepOnScreen(options.keep_on_screen);
  state->attached = std::make_unique<control::WindowAttachment>(
      control::AttachedWindow{
          .form = state->form,
          .screen = state->screen.get(),
          .dialogs = state->dialogs.get(),
          .store = store,
          .module = options.module,
          .product_name = std::move(options.product_name),
          .outer_sizes_are_inner = options.outer_sizes_are_inner,
      },
      options.settings, options.properties);
  // The form applies the pass's geometry when its Resize is over; the application's handlers of
  // ResizeComplete, which come later in line, see it applied already.
  state->geometry_applied =
      state->attached->component().OnResizeComplete([weak = std::weak_ptr<Form>(state->form)] {
        if (auto f = weak.lock()) f->ApplyHeldGeometry();
      });
  return Attachment(std::move(state));
}

}  // namespace morphel::qt
