/*
 * Keeps the state behind a simulated host: screen, journal, dialogs, control kinds and the forms
 * created. The state sits in a shared core handed to each form, while the runtime itself holds its
 * forms only weakly, so callers decide how long a form lives. Kinds are looked up by class name,
 * and generic ones fill in for classes not registered.
 */
#include "morphel/sim/runtime.h"

#include "form_impl.h"
#include "morphel/host/errors.h"
#include "runtime_core.h"

namespace morphel::sim {

// `dialogs` takes the journal by name, which works because RuntimeCore declares `journal` first
// and members are initialized in that order.
RuntimeCore::RuntimeCore(ScreenSpec desc) : screen(desc), dialogs(journal) {
  for (auto& kind : BuiltInKinds()) kinds.emplace(kind->class_name, kind);
}

KindPtr RuntimeCore::KindFor(std::string_view class_name) {
  if (const auto it = kinds.find(class_name); it != kinds.end()) return it->second;
  auto kind = MakeGenericKind(class_name);
  kinds.emplace(std::string(class_name), kind);
  return kind;
}

Runtime::Runtime(ScreenSpec screen, RuntimeOptions options)
    : core_(std::make_shared<RuntimeCore>(screen)) {
  SetMode(options.mode);
}
Runtime::~Runtime() {
  // A form that outlives its runtime keeps no controls that still reach it.
  for (const auto& form : forms()) form->Unload();
}

Screen& Runtime::screen() {
  return core_->screen;
}
Journal& Runtime::journal() {
  return core_->journal;
}
ScriptedDialogs& Runtime::dialogs() {
  return core_->dialogs;
}
void Runtime::SetUserMode(bool run_mode) {
  core_->user_mode = run_mode;
}
bool Runtime::UserMode() const {
  return core_->user_mode;
}

FormPtr Runtime::CreateForm(FormSpec desc) {
  auto form = Form::Impl::Create(core_, std::move(desc));
  // Dropping expired entries at each creation keeps the list from growing with forms long gone.
  std::erase_if(forms_, [](const std::weak_ptr<Form>& f) { return f.expired(); });
  forms_.push_back(form);
  return form;
}

std::vector<FormPtr> Runtime::forms() const {
  std::vector<FormPtr> alive;
  for (const auto& weak : forms_) {
    if (auto form = weak.lock()) alive.push_back(std::move(form));
  }
  return alive;
}

// Throws for an empty name and for a name that already has a kind that is not generic; such a kind
// must be unregistered first.
void Runtime::RegisterKind(KindSpec desc) {
  if (desc.class_name.empty()) throw host::HostError(host::kInvalidCall, "Runtime::RegisterKind");
  const auto it = core_->kinds.find(desc.class_name);
  // A generic kind made for a class seen before its registration gives way to the description.
  if (it != core_->kinds.end() && !it->second->generic) {
    throw host::HostError(host::kInvalidCall, "Runtime::RegisterKind");
  }
  core_->kinds.insert_or_assign(desc.class_name, MakeKind(desc));
}

void Runtime::UnregisterKind(std::string_view class_name) {
  const auto it = core_->kinds.find(class_name);
  // Generic kinds stay. After an erase, KindFor answers the same name with a new generic kind.
  if (it != core_->kinds.end() && !it->second->generic) core_->kinds.erase(it);
}

bool Runtime::HasKind(std::string_view class_name) const {
  const auto it = core_->kinds.find(class_name);
  // A class merely seen does not count: after KindFor makes a generic kind for a name, this is
  // still false.
  return it != core_->kinds.end() && !it->second->generic;
}

std::shared_ptr<Picture> Runtime::LoadPicture(float width_himetric, float height_himetric) {
  // The counter starts at 1, which leaves handle 0 to mean an empty picture.
  return std::make_shared<Picture>(core_->next_picture_handle++, width_himetric, height_himetric);
}

}  // namespace morphel::sim
