#pragma once
// The Morphel component: keeps its parent form's layout proportional to the form's size.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "morphel/control/binding.h"
#include "morphel/control/environment.h"
#include "morphel/control/member_table.h"
#include "morphel/control/properties.h"
#include "morphel/control/screen_resolution.h"
#include "morphel/export.h"
#include "morphel/host/form.h"
#include "morphel/host/object.h"
#include "morphel/host/property_bag.h"

namespace morphel::control {

// How a member is reached through its dispatch identifier.
enum class InvokeKind { PropertyGet, PropertyLet, Method };

// Typed members throw host::HostError where the host would raise an error; the late-bound members
// of host::Object return the same failures as values. Once bound by ReadProperties the instance
// receives its form's Load and Resize until it is terminated or destroyed. It watches its form
// without keeping it alive: the form owns the control that carries the component, so dropping the
// last handle of the form frees both. The host's side (sizing, unloading, the form's handlers) is
// reached through control::Binding.
class MORPHEL_EXPORT Morphel final : public host::Object {
 public:
  // UserControl_Initialize. Throws HostError(5) when site, screen or dialogs is missing.
  explicit Morphel(Environment env);
  ~Morphel() override;
  Morphel(const Morphel&) = delete;
  Morphel& operator=(const Morphel&) = delete;

  // Properties: each `X` of type T in morphel/control/property_list.h (which says its unit and
  // what 0 means) has `T X() const` and `void SetX(T value)`. The lets of Resolution,
  // ScreenHeightDT and ScreenWidthDT ask the user first; ScreenHeight and ScreenWidth are
  // read-only (387 in the designer, 382 at run time).
#define MORPHEL_PROPERTY_ACCESSORS(Name, Type, Default, DispId, Rule, Description) \
  Type Name() const {                                                              \
    return properties_.Name;                                                       \
  }                                                                                \
  void Set##Name(Type value) {                                                     \
    Let(&Properties::Name, value);                                                 \
  }
  MORPHEL_PROPERTIES(MORPHEL_PROPERTY_ACCESSORS)
#undef MORPHEL_PROPERTY_ACCESSORS
  // All of them at once, as the table of properties describes them.
  const Properties& properties() const {
    return properties_;
  }

  // Persistence with the form. ReadProperties also binds the instance to its parent form.
  void InitProperties();
  void ReadProperties(host::PropertyBag& bag);
  void WriteProperties(host::PropertyBag& bag);

  // Methods. A form object that is not a Form or MDIForm fails with 13, a null one with 91.
  // Persistent: in the settings store, under the application's name; else in memory.
  void SaveForm(const host::ObjectPtr& form_object, bool save_persistent = false,
                std::string_view application_name = {});
  void RestoreForm(const host::ObjectPtr& form_object, bool restore_from_persistent = false,
                   std::string_view application_name = {});
  void ResizeControls();
  void Reset();
  void About();
  void CenterForm();

  // Events. A handler stays registered until the returned handle is released.
  host::Subscription OnBeforeResize(std::function<void(host::Boolean& cancel)> handler);
  host::Subscription OnResizeComplete(std::function<void()> handler);

  // Late-bound access by member name (438 for a name the component lacks).
  host::Result<host::Variant> Get(std::string_view member, host::Args args = {}) override;
  host::Status Set(std::string_view member, const host::Variant& value,
                   host::Args args = {}) override;
  host::Result<host::Variant> Call(std::string_view member, host::Args args = {}) override;
  std::string_view ClassName() const override {
    return "Morphel";
  }

  // Late-bound access by dispatch identifier (438 for an unknown one or a kind it lacks).
  static std::optional<std::int32_t> DispIdOf(std::string_view name);
  host::Result<host::Variant> Invoke(std::int32_t dispid, InvokeKind kind, host::Args args = {});

 private:
  friend class Binding;
  struct Handlers;
  void SnapToSquare();  // UserControl_Resize
  void Unbind();        // UserControl_Terminate
  host::Result<host::Variant> InvokeMember(const MemberInfo& member, InvokeKind kind,
                                           host::Args args);
  // The let of a property: converts `value`, then stores it as the property's row says.
  void Let(const PropertyInfo& property, const host::Variant& value);
  void Let(bool Properties::*field, bool value);
  void Let(std::int32_t Properties::*field, std::int32_t value);
  void Let(ScreenResolution Properties::*field, ScreenResolution value);
  bool ConfirmDesignScreenChange();
  void CaptureDesignScreen();
  void RefreshScreen();
  void ClassifyResolution();
  void BindParent();
  void HandleLoad(const host::ObjectPtr& form);
  void HandleResize(const host::ObjectPtr& form);
  void RaiseBeforeResize(host::Boolean& cancel);
  void RaiseResizeComplete();
  host::SettingsStore& Settings();

  Environment env_;
  engine::Module* module_;
  std::string product_name_;

  Properties properties_;

  RunState state_;
  // Watched, not owned: the form owns the component through its extender.
  std::weak_ptr<host::Object> MyParent_;
  std::weak_ptr<host::Object> MyParentMDI_;
  host::Subscription parent_events_;
  std::shared_ptr<Handlers> handlers_;
  bool restore_repeated_ = false;  // the repeated restore of this Load has been made
  int resize_depth_ = 0;           // nesting of the Resize handler
  bool snapping_ = false;          // inside SnapToSquare
};

}  // namespace morphel::control
