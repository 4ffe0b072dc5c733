#pragma once
// The state of one form: the outer rectangle in twips, the frame, the window state, the scale
// and the controls in creation order.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "collection.h"
#include "morphel/host/event_list.h"
#include "morphel/host/names.h"
#include "morphel/host/window_states.h"
#include "morphel/sim/form.h"
#include "morphel/sim/picture.h"
#include "runtime_core.h"
#include "user_scale.h"

namespace morphel::sim {

struct Form::Impl {
  static FormPtr Create(std::shared_ptr<RuntimeCore> core, FormSpec desc);

  struct Rect {
    float left = 0, top = 0, width = 0, height = 0;
  };
  // The room the aligned controls take at each edge of the inner area, in scale units.
  struct DockedEdges {
    float top = 0, bottom = 0, left = 0, right = 0;
  };

  FrameInsets Frame() const;
  float InnerWidth() const;  // twips; 0 when minimized
  float InnerHeight() const;
  double UnitX() const;  // twips in one scale unit
  double UnitY() const;
  // Raises an event to every subscriber still active when it is its turn.
  void Raise(JournalKind kind);
  // Changes the outer rectangle; raises Resize when the size changed. Fails with 28 and changes
  // nothing when Resize handlers have nested too deep (each resizing the form again).
  host::Status Place(Rect r);
  bool TooDeep() const { return resize_depth >= kMaxResizeNesting; }
  host::Status SetWindowState(std::int64_t state);
  // Re-expresses the geometry of the controls on the form after a change of unit.
  void RescaleChildren(double old_x, double old_y);
  // Lays the aligned controls along the edges of the inner area, in enumeration order.
  void Dock();
  // The inner size in scale units that an MDI form's child windows get: inside its bars.
  float ClientScaleWidth() const;
  float ClientScaleHeight() const;

  // Nested Resize deliveries allowed before a further change of size is refused, as the host
  // runs out of stack space; a handler that always resizes the form then ends instead of crashing.
  static constexpr int kMaxResizeNesting = 64;

  std::shared_ptr<RuntimeCore> core;
  std::weak_ptr<Form> self;
  int resize_depth = 0;
  std::string name;
  std::string caption;
  std::string tag;
  bool mdi = false;
  int border_style = 2;
  bool control_box = true;
  std::optional<float> client_left, client_top;
  Rect rect;
  Rect normal;  // the rectangle to go back to from minimized or maximized
  host::WindowState window_state = host::kWindowNormal;
  UserScale scale;
  bool visible = true;
  bool enabled = true;
  bool auto_redraw = false;
  bool loaded = false;
  bool shown = false;
  std::shared_ptr<Font> font;
  std::shared_ptr<Picture> picture;
  std::vector<ControlPtr> controls;
  // `controls` as last handed out to be shared; dropped whenever the set changes.
  std::shared_ptr<const std::vector<host::ObjectPtr>> shared_controls;
  DockedEdges docked;
  // The controls that can align, in enumeration order: docking walks these, not the whole form.
  std::vector<Control*> dockable;
  std::vector<frm::DockBar> dock_bars;  // Dock's own, kept to spare an allocation a pass
  // By name: the one control, or the elements of the array, so that adding and finding a control
  // does not scan the form.
  struct NameSlot {
    ControlPtr single;
    // Made for the first element: most names are one control each.
    std::unique_ptr<std::unordered_map<int, ControlPtr>> elements;

    bool HasElement(int index) const { return elements && elements->contains(index); }
    ControlPtr Element(int index) const {
      if (!elements) return nullptr;
      const auto it = elements->find(index);
      return it == elements->end() ? nullptr : it->second;
    }
    void AddElement(int index, ControlPtr control) {
      if (!elements) elements = std::make_unique<std::unordered_map<int, ControlPtr>>();
      elements->emplace(index, std::move(control));
    }
    void RemoveElement(int index) {
      if (elements) elements->erase(index);
    }
    bool Empty() const { return !single && (!elements || elements->empty()); }
  };
  std::unordered_map<std::string, NameSlot, host::NameHash, host::NameEqual> by_name;
  host::EventList<host::FormEvents> subscribers;
  std::shared_ptr<Collection> controls_collection;
};

}  // namespace morphel::sim
