#pragma once
// A control on a simulated form: a host object with the members of its kind.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "morphel/engine/ports.h"
#include "morphel/export.h"
#include "morphel/host/object.h"
#include "morphel/sim/font.h"

namespace morphel::sim {

class Form;
class Control;
class Site;
struct RuntimeCore;

// Where a new control goes.
struct ControlOptions {
  std::optional<int> index = {};            // set: an element of the control array `name`
  std::shared_ptr<Control> container = {};  // null: on the form itself
  // On a tabbed container: the tab it sits on (-1: the current one). A control on a hidden tab
  // is given its parked Left (75000 to the left), as a form file holds it.
  int tab = -1;
  // It may hold other controls whatever its kind says: a form file gave this one children.
  bool holds_controls = false;
};

// The class name of the Morphel component as forms hold it.
inline constexpr std::string_view kMorphelClass = "MorphelCtl.Morphel";

class MORPHEL_EXPORT Control final : public host::Object, public engine::RegistrySlotHolder {
 public:
  struct Impl;
  explicit Control(std::unique_ptr<Impl> impl);
  ~Control() override;

  host::Result<host::Variant> Get(std::string_view member, host::Args args = {}) override;
  host::Status Set(std::string_view member, const host::Variant& value,
                   host::Args args = {}) override;
  host::Result<host::Variant> Call(std::string_view member, host::Args args = {}) override;
  host::ObjectKind Kind() const override;
  std::string_view ClassName() const override;
  // A control's Name and Index are fixed from its creation, so the engine may keep its place.
  engine::RegistrySlot& HeldRegistrySlot() override;
  void PrefetchForPass() const override;
  void PrefetchDeeperForPass() const override;

  const std::string& name() const;
  std::optional<int> index() const;
  // "Text1" or "Text2(3)": how the journal names it.
  std::string DisplayName() const;
  std::shared_ptr<Form> form() const;
  // The control it sits in; null when it sits on the form.
  std::shared_ptr<Control> container() const;
  // Its tab on a tabbed container; -1 elsewhere.
  int tab() const;

  // Reads a member as Get does; nullopt when the kind lacks it or the read fails.
  std::optional<host::Variant> Peek(std::string_view member, host::Args args = {});
  // Sets a member as a form file does: run-time read-only rules and AutoSize do not apply.
  host::Status Poke(std::string_view member, const host::Variant& value);
  // The control's own font; null for kinds without one.
  std::shared_ptr<Font> font() const;

  // For containers: twips to the units in which the container's children report geometry.
  float ToScaleX(float twips) const;
  float ToScaleY(float twips) const;
  float FromScaleX(float units) const;
  float FromScaleY(float units) const;

  // The component's user control: members beyond the extender go to `inner`.
  void SetInner(host::ObjectPtr inner);
  // Its site; null for every other kind. A site kept past its control fails with 91.
  std::shared_ptr<Site> site();
  // Called after the extender's size changed (the component snaps itself back there).
  void SetResizeHook(std::function<void()> hook);

  // The runtime's own state of the control, opaque outside the runtime.
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

using ControlPtr = std::shared_ptr<Control>;

}  // namespace morphel::sim
