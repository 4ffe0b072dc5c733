/*
 * Ties a wx top-level window to the component. Attach wraps the window as a form, creates its
 * screen and dialog services, chooses a settings store and passes them all to a
 * control::WindowAttachment. That object is built last because it needs the others. The State
 * holding them moves into the returned Attachment, whose accessors read through it.
 */
#include "morphel/wx/attach.h"

#include <wx/toplevel.h>

#include "form.h"
#include "morphel/control/window_attachment.h"
#include "morphel/store/sqlite_settings_store.h"
#include "services.h"

namespace morphel::wx {

struct Attachment::State {
  // Declared before the component, which borrows them and so must go first.
  std::shared_ptr<FormOnWindow> form;
  std::unique_ptr<WindowScreen> screen;
  std::unique_ptr<WindowDialogs> dialogs;
  // Stays null when the caller brings a store, which must then outlive the attachment.
  std::unique_ptr<store::SqliteSettingsStore> own_store;
  std::unique_ptr<control::WindowAttachment> attached;
};

Attachment::Attachment(std::unique_ptr<State> state) : state_(std::move(state)) {}
// Only the State pointer moves, so addresses the component holds remain valid. A moved-from
// attachment has no State: component() and form() must not be called on it.
Attachment::Attachment(Attachment&&) noexcept = default;
Attachment& Attachment::operator=(Attachment&&) noexcept = default;
Attachment::~Attachment() = default;

control::Morphel& Attachment::component() const {
  return state_->attached->component();
}
host::ObjectPtr Attachment::form() const {
  return state_->form;
}

Attachment Attach(wxTopLevelWindow* window, AttachOptions options) {
  if (window == nullptr) throw host::HostError(host::kObjectNotSet, "morphel::wx::Attach");
  auto state = std::make_unique<Attachment::State>();
  state->form = MakeForm(window);
  state->form->SetKeepOnScreen(options.keep_on_screen);
  state->screen = std::make_unique<WindowScreen>(window);
  state->dialogs = std::make_unique<WindowDialogs>(window);
  host::SettingsStore* store = options.store;
  if (store == nullptr) {
    state->own_store = std::make_unique<store::SqliteSettingsStore>();
    store = state->own_store.get();
  }
  state->attached = std::make_unique<control::WindowAttachment>(
      control::AttachedWindow{
          .form = state->form,
          .screen = state->screen.get(),
          .dialogs = state->dialogs.get(),
          .store = store,
          .module = options.module,
          .product_name = std::move(options.product_name),
      },
      options.settings, options.properties);
  return Attachment(std::move(state));
}

}  // namespace morphel::wx
