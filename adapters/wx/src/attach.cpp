#include "morphel/wx/attach.h"

#include <wx/toplevel.h>

#include <limits>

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
  std::unique_ptr<store::SqliteSettingsStore> own_store;
  std::unique_ptr<control::WindowAttachment> attached;
};

Attachment::Attachment(std::unique_ptr<State> state) : state_(std::move(state)) {}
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
  const wxSize client = window->GetClientSize();
  const wxSize frame = window->GetSize() - client;
  wxWeakRef<wxTopLevelWindow> framed(window);
  control::AttachedWindow attached{
      .form = state->form,
      .screen = state->screen.get(),
      .dialogs = state->dialogs.get(),
      .store = store,
      .module = options.module,
      .product_name = std::move(options.product_name),
      .inner_width = client.x,
      .inner_height = client.y,
      .frame = {frame.x, frame.y, true},
      .mdi = state->form->IsMDI(),
      .shown = window->IsShown(),
      .frame_at_show =
          [framed] {
            wxTopLevelWindow* shown = framed.get();
            if (shown == nullptr) return control::WindowFrame{};
            const wxSize told = shown->GetSize() - shown->GetClientSize();
            return control::WindowFrame{told.x, told.y, true};
          },
      // wx stops a drag at the component's outer size limits, the minimum within the cap of the
      // desktop (the rule Qt's windows follow); the component's own checks stay.
      .hand_limits =
          [framed](const control::Morphel& c) {
            wxTopLevelWindow* target = framed.get();
            if (target == nullptr) return;
            const wxSize edge = target->GetSize() - target->GetClientSize();
            const engine::SizeLimits limits = engine::ClientLimits(
                {c.MinFormWidth(), c.MinFormHeight()}, {c.MaxFormWidth(), c.MaxFormHeight()},
                {edge.x, edge.y}, LargestClientOnDisplays(), std::numeric_limits<int>::max() / 2);
            // wx's hints are outer sizes: the frame goes back on a limit that is set.
            const auto outer = [](std::int32_t asked, int inner, int frame_part) {
              return asked > 0 ? inner + frame_part : wxDefaultCoord;
            };
            target->SetSizeHints(outer(c.MinFormWidth(), limits.minimum.width, edge.x),
                                 outer(c.MinFormHeight(), limits.minimum.height, edge.y),
                                 outer(c.MaxFormWidth(), limits.maximum.width, edge.x),
                                 outer(c.MaxFormHeight(), limits.maximum.height, edge.y));
          },
      .frame_assumed = {},
  };
  const bool shown = attached.shown;
  state->attached = std::make_unique<control::WindowAttachment>(
      std::move(attached), options.settings, options.properties);
  if (shown) state->form->RaiseShown();
  return Attachment(std::move(state));
}

}  // namespace morphel::wx
