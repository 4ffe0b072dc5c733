#include "morphel/control/morphel.h"

#include <algorithm>
#include <string>

#include "control/handlers.h"
#include "morphel/host/errors.h"
#include "morphel/host/result.h"
#include "morphel/version.h"

namespace morphel::control {
namespace {

constexpr std::string_view kDesignScreenWarning =
    "Warning: Changine the auto-detected design time screen resolution value to an incorrect "
    "value will cause Morphel to function incorrectly on other systems!\r\n"
    "Are you sure you want change resolution?";

}  // namespace

std::string_view Version() {
  return kVersion;
}

Morphel::Morphel(Environment env)
    : env_(std::move(env)),
      module_(env_.module != nullptr ? env_.module : &engine::Module::ForThisThread()),
      handlers_(std::make_shared<Handlers>()) {
  if (!env_.site || env_.screen == nullptr || env_.dialogs == nullptr) {
    throw host::HostError(host::kInvalidCall, "Morphel::Initialize");
  }
  // UserControl_Initialize: the product name titles every message box of this instance.
  product_name_ = env_.product_name;
}

Morphel::~Morphel() = default;

bool Morphel::ConfirmDesignScreenChange() {
  auto answer = env_.dialogs->MsgBox(kDesignScreenWarning, host::kYesNoExclamation, product_name_);
  return host::ValueOrThrow(std::move(answer), "Morphel") == host::kAnswerYes;
}

namespace {
// The row whose member pointer of its type is `field`; every field has one.
template <class T>
const PropertyInfo& RowOf(T Properties::*field, T Properties::*PropertyInfo::*pointer) {
  for (const PropertyInfo& property : PropertyTable()) {
    if (property.*pointer == field) return property;
  }
  throw host::HostError(host::kNoSuchMember, "Morphel");
}
}  // namespace

void Morphel::Let(bool Properties::*field, bool value) {
  Let(RowOf(field, &PropertyInfo::flag), host::Variant::FromBool(value));
}
void Morphel::Let(std::int32_t Properties::*field, std::int32_t value) {
  Let(RowOf(field, &PropertyInfo::number), host::Variant(value));
}
void Morphel::Let(ScreenResolution Properties::*field, ScreenResolution value) {
  Let(RowOf(field, &PropertyInfo::resolution), host::Variant(static_cast<std::int32_t>(value)));
}

void Morphel::Let(const PropertyInfo& property, const host::Variant& value) {
  const std::string source = "Morphel::" + std::string(property.name);
  Properties next = properties_;
  host::ValueOrThrow(Assign(next, property, value), source);
  switch (property.let) {
    case LetRule::ReadOnly: {
      const bool run_mode = host::ValueOrThrow(env_.site->UserMode(), source);
      throw host::HostError(run_mode ? host::kSetNotAtRunTime : host::kSetNotPermitted, source);
    }
    case LetRule::AskFirst:
      // A wrong design-time screen skews every form on other screens: the user confirms first.
      if (!ConfirmDesignScreenChange()) return;
      break;
    case LetRule::Plain:
      // Stored as given: a minimum above the maximum, or a negative limit, is accepted.
      break;
  }
  properties_ = next;
  env_.site->PropertyChanged(property.name);
}

host::Subscription Morphel::OnBeforeResize(std::function<void(host::Boolean& Cancel)> handler) {
  return handlers_->before_resize.Add(std::move(handler));
}

host::Subscription Morphel::OnResizeComplete(std::function<void()> handler) {
  return handlers_->resize_complete.Add(std::move(handler));
}

void Morphel::RaiseBeforeResize(host::Boolean& cancel) {
  handlers_->before_resize.Raise([&cancel](const auto& handler) {
    if (handler) handler(cancel);
  });
}

void Morphel::RaiseResizeComplete() {
  handlers_->resize_complete.Raise([](const auto& handler) {
    if (handler) handler();
  });
}

host::SettingsStore& Morphel::Settings() {
  if (env_.settings != nullptr) return *env_.settings;
  // Without a store of the host's, saved layouts still outlive one instance on this thread.
  thread_local host::MemorySettingsStore fallback;
  return fallback;
}

}  // namespace morphel::control
