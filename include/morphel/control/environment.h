#pragma once
// What one instance of the component gets from its host.

#include <memory>
#include <string>
#include <string_view>

#include "morphel/control/screen_ratios.h"
#include "morphel/engine/module.h"
#include "morphel/export.h"
#include "morphel/host/dialogs.h"
#include "morphel/host/screen.h"
#include "morphel/host/settings_store.h"
#include "morphel/host/site.h"

namespace morphel::control {

// The component's site, shared or borrowed. A shared site is kept by the instance, which may
// outlive the control that carries it (the site then reports 91); a borrowed one must outlive it.
class SiteRef {
 public:
  SiteRef() = default;
  SiteRef(host::Site* borrowed) : site_(std::shared_ptr<host::Site>(), borrowed) {}
  template <class S>
  SiteRef(std::shared_ptr<S> shared) : site_(std::move(shared)) {}
  host::Site* operator->() const { return site_.get(); }
  explicit operator bool() const { return site_.get() != nullptr; }

 private:
  std::shared_ptr<host::Site> site_;
};

// The other host services are borrowed and must outlive the instance. site, screen and dialogs
// are required; settings may be null (a per-thread store in memory is used then); module null
// means engine::Module::ForThisThread(), screen_ratios null ScreenRatios::ForThisThread().
struct Environment {
  SiteRef site;
  host::Screen* screen = nullptr;
  host::Dialogs* dialogs = nullptr;
  host::SettingsStore* settings = nullptr;
  engine::Module* module = nullptr;
  std::string product_name = "Morphel";  // title of the message boxes and of the about box
  ScreenRatios* screen_ratios = nullptr;
};

// The component's version, as the about box shows it.
MORPHEL_EXPORT std::string_view Version();

}  // namespace morphel::control
