#include "morphel/control/morphel.h"

#include <algorithm>
#include <string>

#include "control/handlers.h"
#include "morphel/host/errors.h"
#include "morphel/host/result.h"

namespace morphel::control {
namespace {

constexpr std::string_view kDesignScreenWarning =
    "Warning: Changine the auto-detected design time screen resolution value to an incorrect "
    "value will cause Morphel to function incorrectly on other systems!\r\n"
    "Are you sure you want change resolution?";

}  // namespace

std::string_view Version() {
  return "0.1.0";
}

Morphel::Morphel(Environment env)
    : env_(std::move(env)),
      module_(env_.module != nullptr ? env_.module : &engine::Module::ForThisThread()),
      handlers_(std::make_shared<Handlers>()) {
  if (env_.site == nullptr || env_.screen == nullptr || env_.dialogs == nullptr) {
    throw host::HostError(host::kInvalidCall, "Morphel::Initialize");
  }
  // UserControl_Initialize: the product name titles every message box of this instance.
  product_name_ = env_.product_name;
}

Morphel::~Morphel() = default;

void Morphel::SetPlain(std::string_view name, bool& field, bool value) {
  field = value;
  env_.site->PropertyChanged(name);
}

void Morphel::SetPlain(std::string_view name, std::int32_t& field, std::int32_t value) {
  field = value;
  env_.site->PropertyChanged(name);
}

bool Morphel::ConfirmDesignScreenChange() {
  auto answer = env_.dialogs->MsgBox(kDesignScreenWarning, host::kYesNoExclamation, product_name_);
  return host::ValueOrThrow(std::move(answer), "Morphel") == host::kAnswerYes;
}

void Morphel::SetResolution(ScreenResolution value) {
  if (!ConfirmDesignScreenChange()) return;
  Resolution_ = value;
  env_.site->PropertyChanged("Resolution");
}

void Morphel::SetScreenHeightDT(std::int32_t value) {
  if (!ConfirmDesignScreenChange()) return;
  ScreenHeightDT_ = value;
  env_.site->PropertyChanged("ScreenHeightDT");
}

void Morphel::SetScreenWidthDT(std::int32_t value) {
  if (!ConfirmDesignScreenChange()) return;
  ScreenWidthDT_ = value;
  env_.site->PropertyChanged("ScreenWidthDT");
}

namespace {
[[noreturn]] void RaiseReadOnly(host::Site& site, std::string_view source) {
  const bool run_mode = host::ValueOrThrow(site.UserMode(), source);
  throw host::HostError(run_mode ? host::kSetNotAtRunTime : host::kSetNotPermitted, source);
}
}  // namespace

void Morphel::SetScreenHeight(std::int32_t) {
  RaiseReadOnly(*env_.site, "Morphel::ScreenHeight");
}
void Morphel::SetScreenWidth(std::int32_t) {
  RaiseReadOnly(*env_.site, "Morphel::ScreenWidth");
}

void Morphel::SetResizeFonts(bool value) {
  SetPlain("ResizeFonts", ResizeFonts_, value);
}
void Morphel::SetAutoResizeControls(bool value) {
  SetPlain("AutoResizeControls", AutoResizeControls_, value);
}
void Morphel::SetAutoResizeOnLoad(bool value) {
  SetPlain("AutoResizeOnLoad", AutoResizeOnLoad_, value);
}
void Morphel::SetMaxFormHeight(std::int32_t value) {
  SetPlain("MaxFormHeight", MaxFormHeight_, value);
}
void Morphel::SetMaxFormWidth(std::int32_t value) {
  SetPlain("MaxFormWidth", MaxFormWidth_, value);
}
void Morphel::SetAllowFormMaximized(bool value) {
  SetPlain("AllowFormMaximized", AllowFormMaximized_, value);
}
void Morphel::SetAllowFormMinimized(bool value) {
  SetPlain("AllowFormMinimized", AllowFormMinimized_, value);
}
void Morphel::SetMinFormHeight(std::int32_t value) {
  SetPlain("MinFormHeight", MinFormHeight_, value);
}
void Morphel::SetMinFormWidth(std::int32_t value) {
  SetPlain("MinFormWidth", MinFormWidth_, value);
}
void Morphel::SetAutoCenterForm(bool value) {
  SetPlain("AutoCenterForm", AutoCenterForm_, value);
}
void Morphel::SetFormHeightDT(std::int32_t value) {
  SetPlain("FormHeightDT", FormHeightDT_, value);
}
void Morphel::SetFormWidthDT(std::int32_t value) {
  SetPlain("FormWidthDT", FormWidthDT_, value);
}
void Morphel::SetFormScaleHeightDT(std::int32_t value) {
  SetPlain("FormScaleHeightDT", FormScaleHeightDT_, value);
}
void Morphel::SetFormScaleWidthDT(std::int32_t value) {
  SetPlain("FormScaleWidthDT", FormScaleWidthDT_, value);
}
void Morphel::SetResizeFormBackground(bool value) {
  SetPlain("ResizeFormBackground", ResizeFormBackground_, value);
}
void Morphel::SetHideControlsOnResize(bool value) {
  SetPlain("HideControlsOnResize", HideControlsOnResize_, value);
}

host::Subscription Morphel::OnBeforeResize(std::function<void(host::Boolean& Cancel)> handler) {
  const std::uint64_t id = handlers_->next_id++;
  handlers_->before_resize.emplace_back(id, std::move(handler));
  return host::Subscription([weak = std::weak_ptr<Handlers>(handlers_), id] {
    if (auto handlers = weak.lock()) {
      std::erase_if(handlers->before_resize, [id](const auto& entry) { return entry.first == id; });
    }
  });
}

host::Subscription Morphel::OnResizeComplete(std::function<void()> handler) {
  const std::uint64_t id = handlers_->next_id++;
  handlers_->resize_complete.emplace_back(id, std::move(handler));
  return host::Subscription([weak = std::weak_ptr<Handlers>(handlers_), id] {
    if (auto handlers = weak.lock()) {
      std::erase_if(handlers->resize_complete,
                    [id](const auto& entry) { return entry.first == id; });
    }
  });
}

void Morphel::RaiseBeforeResize(host::Boolean& cancel) {
  // A handler may register or release handlers while it runs: deliver to the ones present now.
  const auto handlers = handlers_->before_resize;
  for (const auto& [id, handler] : handlers) {
    if (handler) handler(cancel);
  }
}

void Morphel::RaiseResizeComplete() {
  const auto handlers = handlers_->resize_complete;
  for (const auto& [id, handler] : handlers) {
    if (handler) handler();
  }
}

host::SettingsStore& Morphel::Settings() {
  if (env_.settings != nullptr) return *env_.settings;
  // Without a store of the host's, saved layouts still outlive one instance on this thread.
  thread_local host::MemorySettingsStore fallback;
  return fallback;
}

}  // namespace morphel::control
