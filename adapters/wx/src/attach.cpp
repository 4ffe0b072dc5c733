#include "morphel/wx/attach.h"

#include <wx/toplevel.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "form.h"
#include "morphel/control/binding.h"
#include "morphel/control/environment.h"
#include "morphel/control/screen_resolution.h"
#include "morphel/control/window_site.h"
#include "morphel/store/sqlite_settings_store.h"
#include "services.h"

namespace morphel::wx {

namespace {

bool Stored(host::PropertyBag* bag, std::string_view key) {
  if (bag == nullptr) return false;
  auto stored = bag->ReadProperty(key, host::Variant());
  return stored && !stored->IsEmpty();
}

// wx stops a drag at the component's outer size limits; the component's own checks stay.
void HandLimitsToWx(wxTopLevelWindow& window, const control::Morphel& component) {
  const auto limit = [](std::int32_t value) { return value > 0 ? value : wxDefaultCoord; };
  window.SetSizeHints(limit(component.MinFormWidth()), limit(component.MinFormHeight()),
                      limit(component.MaxFormWidth()), limit(component.MaxFormHeight()));
}

std::int32_t PlusFrame(std::int32_t inner, int frame) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      std::int64_t{inner} + frame, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

struct Attachment::State {
  // Declared before the component, which borrows them and so must go first.
  std::shared_ptr<FormOnWindow> form;
  std::shared_ptr<control::WindowSite> site;
  std::unique_ptr<WindowScreen> screen;
  std::unique_ptr<WindowDialogs> dialogs;
  std::unique_ptr<store::SqliteSettingsStore> own_store;
  host::Subscription outer_size_at_load;
  std::shared_ptr<control::Morphel> component;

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
host::ObjectPtr Attachment::form() const {
  return state_->form;
}

Attachment Attach(wxTopLevelWindow* window, AttachOptions options) {
  if (window == nullptr) throw host::HostError(host::kObjectNotSet, "morphel::wx::Attach");
  auto state = std::make_unique<Attachment::State>();
  state->form = MakeForm(window);
  state->site = std::make_shared<control::WindowSite>(state->form);
  state->screen = std::make_unique<WindowScreen>(window);
  state->dialogs = std::make_unique<WindowDialogs>(window);
  host::SettingsStore* store = options.store;
  if (store == nullptr) {
    state->own_store = std::make_unique<store::SqliteSettingsStore>();
    store = state->own_store.get();
  }

  // What the designer would have recorded for this window on this screen.
  control::Properties given = options.settings;
  const wxSize client = window->GetClientSize();
  const bool mdi = state->form->IsMDI();
  const auto or_else = [](std::int32_t& value, std::int32_t measured) {
    if (value == 0) value = measured;
  };
  or_else(given.ScreenWidthDT, static_cast<std::int32_t>(state->screen->Width().value_or(0)));
  or_else(given.ScreenHeightDT, static_cast<std::int32_t>(state->screen->Height().value_or(0)));
  const bool outer_given = given.FormWidthDT != 0 && given.FormHeightDT != 0;
  or_else(given.FormWidthDT, window->GetSize().x);
  or_else(given.FormHeightDT, window->GetSize().y);
  or_else(given.FormScaleWidthDT, mdi ? given.FormWidthDT : client.x);
  or_else(given.FormScaleHeightDT, mdi ? given.FormHeightDT : client.y);
  given.Resolution = control::ResolutionOf(static_cast<float>(given.ScreenWidthDT),
                                           static_cast<float>(given.ScreenHeightDT));
  host::MemoryPropertyBag bag = control::BagOf(given, options.properties);
  const bool outer_stored =
      Stored(options.properties, "FormWidthDT") || Stored(options.properties, "FormHeightDT");

  control::Environment env;
  env.site = state->site;
  env.screen = state->screen.get();
  env.dialogs = state->dialogs.get();
  env.settings = store;
  env.module = options.module;
  env.product_name = std::move(options.product_name);
  state->component = std::make_shared<control::Morphel>(std::move(env));

  // Before its first show a window may not know its frame yet, so an outer design size taken
  // from it is its inner size: it is completed at the show, before the component's Load.
  if (!window->IsShown() && !outer_given && !outer_stored) {
    std::weak_ptr<control::Morphel> weak = state->component;
    wxWeakRef<wxTopLevelWindow> framed(window);
    state->outer_size_at_load = state->form->Subscribe(
        {[weak, framed, mdi] {
           auto component = weak.lock();
           wxTopLevelWindow* shown = framed.get();
           if (!component || shown == nullptr) return;
           const wxSize frame = shown->GetSize() - shown->GetClientSize();
           const std::int32_t width = PlusFrame(component->FormScaleWidthDT(), frame.x);
           const std::int32_t height = PlusFrame(component->FormScaleHeightDT(), frame.y);
           if (mdi) return;
           component->SetFormWidthDT(width);
           component->SetFormHeightDT(height);
         },
         {}});
  }

  const bool shown = window->IsShown();
  state->component->ReadProperties(bag);
  HandLimitsToWx(*window, *state->component);
  state->site->OnPropertyChanged(
      [weak = std::weak_ptr<control::Morphel>(state->component),
       framed = wxWeakRef<wxTopLevelWindow>(window)](std::string_view name) {
        auto component = weak.lock();
        wxTopLevelWindow* target = framed.get();
        const bool limit = name == "MinFormWidth" || name == "MinFormHeight" ||
                           name == "MaxFormWidth" || name == "MaxFormHeight";
        if (component && target != nullptr && limit) HandLimitsToWx(*target, *component);
      });
  if (shown) state->form->RaiseShown();
  return Attachment(std::move(state));
}

}  // namespace morphel::wx
