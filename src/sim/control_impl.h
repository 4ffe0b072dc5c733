#pragma once
// The state of one control. Geometry is kept in its container's units, as Single, unrounded.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collection.h"
#include "control_kind.h"
#include "morphel/frm/layout_rules.h"
#include "morphel/sim/control.h"
#include "morphel/sim/font.h"
#include "morphel/sim/picture.h"
#include "morphel/sim/site.h"
#include "runtime_core.h"
#include "stored_values.h"
#include "user_scale.h"

namespace morphel::sim {

struct Control::Impl {
  // The states of all controls come from one pool, side by side in the order they were made:
  // a pass walks them in that order, so the memory is read in sequence.
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size) noexcept;

  // Makes a control of `kind` on `form`; the caller has checked name, index and container.
  static ControlPtr Create(std::shared_ptr<RuntimeCore> core, KindPtr kind,
                           const std::shared_ptr<Form>& form, std::string name,
                           std::optional<int> index, ControlPtr container, int tab);

  // Twips of the container's units and back (the form's when it sits on the form).
  float ToContainerX(float twips) const;
  float ToContainerY(float twips) const;
  float FromContainerX(float units) const;
  float FromContainerY(float units) const;
  // The container's coordinate of its inner top-left corner: Left, Top and a line's ends are
  // kept from that corner and reported from the container's origin.
  float OriginX() const;
  // A Width or Height in the container's units: negative along an axis that runs the other
  // way, never a negative extent on the screen.
  host::Result<float> SizeIn(Axis axis, const host::Variant& value) const;
  float OriginY() const;

  // Twips in one unit of the units this container gives its children.
  double ChildUnitX() const;
  double ChildUnitY() const;

  // Applies a new size (container units); runs the AutoSize and resize-hook rules.
  void ApplySize(float new_width, float new_height);
  // Recomputes the size of an AutoSize label or a combo box from its text and font.
  void FitToContent();
  // Multiplies horizontal and vertical geometry (a container changed its unit).
  void Rescale(double fx, double fy);
  // Moves the control sideways by `twips` (a tabbed container parks it).
  void Shift(float twips);
  // Re-expresses the geometry of the children when this container's unit changes.
  void RescaleChildren(double old_x, double old_y);
  // Changes the current tab of a tabbed container, parking and unparking children.
  void SwitchTab(int new_tab);
  std::vector<ControlPtr> Children() const;
  // Aligned and sitting on the form itself: the form keeps it at its edge.
  bool Docked() const;
  // After a change that can move an aligned control, the form lays its aligned controls out
  // again; nothing happens for other controls.
  void Redock() const;
  // The same whether or not this control is aligned (it was, or its Align just changed).
  void DockOwnForm() const;
  // A drop-down combo box (style 0 or 2): its height comes from its font and cannot be set.
  // A simple combo (style 1) is sized like any control.
  bool FontSizedCombo() const { return font_sized_combo; }
  // After a stored value changed: what follows from the stored values is worked out again.
  void StoredChanged();

  // What only some kinds have: a scale of their own, a picture, grid columns, the component's
  // user control. Made when first needed, so that the common control stays small.
  struct Extra {
    UserScale scale;
    std::shared_ptr<Picture> picture;
    bool auto_redraw = false;
    // Grids.
    std::int32_t cols = frm::kDefaultGridCols, rows = frm::kDefaultGridRows;
    std::vector<std::int32_t> col_widths, row_heights;
    std::shared_ptr<Collection> columns, groups, headers;
    // The component's user control.
    host::ObjectPtr inner;
    std::shared_ptr<Site> site;
    std::function<void()> resize_hook;
    int hook_depth = 0;
  };
  Extra& More() {
    if (!extra) extra = std::make_unique<Extra>();
    return *extra;
  }
  // The scale its children are placed in; the default one for a container without its own.
  const UserScale& Scale() const;
  // The user control members beyond the extender go to; null for other kinds.
  host::Object* Inner() const { return extra ? extra->inner.get() : nullptr; }

  // What a resize pass reads and writes comes first, in the first five cache lines of the
  // state (geometry, the runtime, the registry slot, the Tag, the first font's size); the rest
  // after it, so that a pass over many controls fetches no more of each than it needs.
  KindPtr kind;
  std::weak_ptr<Form> form;
  std::weak_ptr<Control> container;
  // The same two for the reads a pass makes many times per control: while they live (a runtime
  // is used from one thread), without taking and dropping a share of each every time.
  Form* form_ptr = nullptr;
  Control* container_ptr = nullptr;
  Form* LiveForm() const { return form.expired() ? nullptr : form_ptr; }
  Control* LiveContainer() const { return container.expired() ? nullptr : container_ptr; }
  void SetContainer(const std::shared_ptr<Control>& to) {
    container = to;
    container_ptr = to.get();
  }
  float left = 0, top = 0, width = 0, height = 0;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool visible = true;
  bool auto_size = false;
  bool holds_controls = false;  // a container whatever its kind says
  // A drop-down combo box, whose height follows its font (kept as its Style changes: a pass
  // asks at every Move and font change).
  bool font_sized_combo = false;
  int align = 0;  // 0 none, 1 top, 2 bottom, 3 left, 4 right
  int tab = -1;
  std::shared_ptr<RuntimeCore> core;
  std::weak_ptr<Control> self;
  engine::RegistrySlot engine_slot;
  std::unique_ptr<Extra> extra;
  std::string tag;
  // Its first font sits in the control (a pass reads its size); a calendar's further fonts
  // beside it. Handed out, the first one shares the control's ownership.
  std::optional<Font> font;
  std::vector<std::shared_ptr<Font>> more_fonts;
  Font& FontAt(std::size_t slot) { return slot == 0 ? *font : *more_fonts[slot - 1]; }
  std::shared_ptr<Font> FontObject(std::size_t slot) const;

  StoredValues stored;
  const host::Variant& StoredAt(std::uint16_t slot) const {
    return stored.At(kind->stored_defaults, slot);
  }
  std::string name;
  std::optional<int> index;
  std::string caption;
  // Tabbed container.
  int current_tab = 0;
  int tab_count = frm::kDefaultTabs;
};

}  // namespace morphel::sim
