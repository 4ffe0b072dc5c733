#pragma once
// What one instance of the component gets from its host.

#include <string>
#include <string_view>

#include "morphel/engine/module.h"
#include "morphel/host/dialogs.h"
#include "morphel/host/screen.h"
#include "morphel/host/settings_store.h"
#include "morphel/host/site.h"

namespace morphel::control {

// The host services are borrowed and must outlive the instance. site, screen and dialogs are
// required; settings may be null (a per-thread store in memory is used then); module null means
// engine::Module::ForThisThread().
struct Environment {
  host::Site* site = nullptr;
  host::Screen* screen = nullptr;
  host::Dialogs* dialogs = nullptr;
  host::SettingsStore* settings = nullptr;
  engine::Module* module = nullptr;
  std::string product_name = "Morphel";  // title of the message boxes and of the about box
};

// The component's version, as the about box shows it.
std::string_view Version();

}  // namespace morphel::control
