#pragma once
// The ports over host::Object: every read and write is the member access by name that the
// behaviour describes, in its order and with its failures, so that a host speaking by name
// observes exactly the calls it always did. A host object that implements a port itself is
// driven through that port instead.

#include <cstddef>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "morphel/engine/ports.h"
#include "morphel/host/form.h"

namespace morphel::engine {

// Finds each control's slot holder once per kind of object rather than once per control: the
// cast searches the object's class graph, which for a form of one kind of control is the same
// search 100,000 times. The place of the holder within the whole object is fixed by the
// object's dynamic type and by which of its host::Object parts the pointer names (its offset),
// so the answer for that pair is the answer for every object of it. Standard casts only.
class SlotHolderFinder {
 public:
  RegistrySlotHolder* Find(host::Object& object) {
    const std::type_info* type = &typeid(object);
    const auto* whole = static_cast<const char*>(dynamic_cast<const void*>(&object));
    const auto* part = reinterpret_cast<const char*>(&object);
    const std::ptrdiff_t part_offset = part - whole;
    if (type != type_ || part_offset != part_offset_) {
      type_ = type;
      part_offset_ = part_offset;
      auto* holder = dynamic_cast<RegistrySlotHolder*>(&object);
      has_holder_ = holder != nullptr;
      if (holder) holder_offset_ = reinterpret_cast<const char*>(holder) - part;
      return holder;
    }
    if (!has_holder_) return nullptr;
    return reinterpret_cast<RegistrySlotHolder*>(reinterpret_cast<char*>(&object) + holder_offset_);
  }

 private:
  const std::type_info* type_ = nullptr;
  std::ptrdiff_t part_offset_ = 0;
  bool has_holder_ = false;
  std::ptrdiff_t holder_offset_ = 0;
};

class LateBoundForm final : public FormPort {
 public:
  explicit LateBoundForm(host::Form& form) : form_(form) {}

  host::Result<std::string> Name() override;
  bool IsMDI() const override { return form_.IsMDIForm(); }
  host::Result<double> Extent(FormExtent extent) override;
  host::Result<std::int32_t> ScaleMode() override;
  host::Result<double> FontSize() override;
  host::Status SetFontSize(double points) override;
  std::vector<std::shared_ptr<ControlPort>> ControlPorts() override;
  void PaintBackground() override;
  // The host's controls as it shares them, for a pass that makes each one's port as it goes.
  std::shared_ptr<const std::vector<host::ObjectPtr>> SharedControls() {
    return form_.SharedControls();
  }

 private:
  host::Form& form_;
};

class LateBoundControl final : public ControlPort {
 public:
  explicit LateBoundControl(host::Object& control)
      : control_(control), slot_holder_(dynamic_cast<RegistrySlotHolder*>(&control)) {}
  // With the object's slot holder already found (null: it has none).
  LateBoundControl(host::Object& control, RegistrySlotHolder* slot_holder)
      : control_(control), slot_holder_(slot_holder) {}

  host::Result<std::string> Name() override;
  host::Result<std::int32_t> Index() override;
  RegistrySlot* Slot() override {
    return slot_holder_ != nullptr ? &slot_holder_->HeldRegistrySlot() : nullptr;
  }
  // Far: the host object (and the count before it, where make_shared put it); near: what the
  // object tells to fetch of its state.
  void Prefetch(PrefetchStep step) override {
    if (step == PrefetchStep::Far) {
      PrefetchObject(control_);
    } else if (slot_holder_ != nullptr) {
      slot_holder_->PrefetchForPass();
    }
  }
  // A step after the near one, for what the near step's memory points to.
  void PrefetchDeeper() const {
    if (slot_holder_ != nullptr) slot_holder_->PrefetchDeeperForPass();
  }
  // The object's first bytes and the count before them (where make_shared put it): its
  // vtable pointer, and the state it points to where an object keeps one.
  static void PrefetchObject(const host::Object& object) {
    const auto* start = reinterpret_cast<const char*>(&object);
    __builtin_prefetch(start - 8);
    __builtin_prefetch(start);
    __builtin_prefetch(start + 32);
  }
  ControlKind LayoutKind() const override;
  host::Result<bool> AutoSize() override;
  host::Result<std::string> Tag() override;
  host::Result<bool> Visible() override;
  host::Status SetVisible(bool visible) override;
  host::Result<double> Geometry(Coordinate coordinate) override;
  std::optional<double> UnitTwips() override;
  std::shared_ptr<FormPort> ParentForm() override;
  host::Result<double> FontSize(FontSlot font) override;
  host::Result<double> Bar(BarSize bar) override;
  ColumnReading Columns() override;
  void Place(const Plan& plan) override;

 private:
  host::Object& control_;
  RegistrySlotHolder* slot_holder_;
};

// The port of a host form: its own where it has one, else one over its members.
template <class F>
decltype(auto) WithPort(host::Form& form, F&& use) {
  if (auto* native = dynamic_cast<FormPort*>(&form)) return std::forward<F>(use)(*native);
  LateBoundForm late_bound(form);
  return std::forward<F>(use)(static_cast<FormPort&>(late_bound));
}
template <class F>
decltype(auto) WithPort(host::Object& control, F&& use) {
  if (auto* native = dynamic_cast<ControlPort*>(&control)) return std::forward<F>(use)(*native);
  LateBoundControl late_bound(control);
  return std::forward<F>(use)(static_cast<ControlPort&>(late_bound));
}

// The port of a form held by a shared pointer, sharing its ownership.
std::shared_ptr<FormPort> PortOf(const host::ObjectPtr& form_object);

// Reading and writing column widths by member name (late_bound_columns.cpp).
ColumnReading ReadColumnsByName(host::Object& control);
void WriteColumnsByName(host::Object& control, const ColumnPlan& plan);

}  // namespace morphel::engine
