// The form port over the form's members.

#include <cstddef>
#include <string>
#include <typeinfo>

#include "engine/access.h"
#include "engine/late_bound.h"

namespace morphel::engine {
namespace {

// Any value outside the four named extents falls through the switch and reads as "Width", so a
// caller gets a member name whatever it passes.
std::string_view MemberOf(FormExtent extent) {
  switch (extent) {
    case FormExtent::Width:
      return "Width";
    case FormExtent::Height:
      return "Height";
    case FormExtent::ScaleWidth:
      return "ScaleWidth";
    case FormExtent::ScaleHeight:
      return "ScaleHeight";
  }
  return "Width";
}

// The picture's handle: its default value, 0 when there is none.
host::Result<double> PictureHandle(const host::Variant& picture) {
  // An object variant that holds no object counts as handle 0, which makes PaintBackground return
  // before it touches the form. A variant that is not an object is taken as the number itself.
  if (const host::ObjectPtr* object = picture.AsObject()) {
    if (!*object) return 0.0;
    return GetNumber(**object, "Handle");
  }
  return picture.ToDouble();
}

// Holds the form object and its control objects for as long as a pass keeps the ports.
struct ControlsHeld {
  std::shared_ptr<const std::vector<host::ObjectPtr>> objects;
  std::vector<LateBoundControl> ports;
};

}  // namespace

// Takes the result by value so that a string can be moved out of it. Other variants go through
// ToText, and a failed read passes its error on.
host::Result<std::string> TextOf(host::Result<host::Variant> value) {
  if (!value) return std::unexpected(value.error());
  if (std::string* text = value->AsString()) return std::move(*text);
  return value->ToText();
}

host::Result<std::string> LateBoundForm::Name() {
  return TextOf(form_.Get("Name"));
}

host::Result<double> LateBoundForm::Extent(FormExtent extent) {
  return GetNumber(form_, MemberOf(extent));
}

host::Result<std::int32_t> LateBoundForm::ScaleMode() {
  return GetLong(form_, "ScaleMode");
}

host::Result<double> LateBoundForm::FontSize() {
  return GetFontSize(form_, "Font");
}

host::Status LateBoundForm::SetFontSize(double points) {
  return engine::SetFontSize(form_, "Font", points);
}

// Builds one port per control, in the order of the form's control list, with null where the list
// has null. All the ports sit in one shared block together with that list, so a caller that keeps
// a single port keeps the whole block alive.
std::vector<std::shared_ptr<ControlPort>> LateBoundForm::ControlPorts() {
  auto held = std::make_shared<ControlsHeld>();
  held->objects = form_.SharedControls();
  const std::vector<host::ObjectPtr>& objects = *held->objects;
  held->ports.reserve(objects.size());
  SlotHolderFinder finder;
  for (const host::ObjectPtr& object : objects) {
    // A null entry gets a port that is never used: the list below stays null there.
    if (object) {
      held->ports.emplace_back(*object, finder.Find(*object));
    } else {
      held->ports.emplace_back(form_, nullptr);
    }
  }
  std::vector<std::shared_ptr<ControlPort>> ports(objects.size());
  for (std::size_t i = 0; i < ports.size(); ++i) {
    // Shares ownership of the block while pointing at one element. The vector must not grow after
    // this, because growth would move the ports these pointers refer to.
    if (objects[i]) ports[i] = std::shared_ptr<ControlPort>(held, &held->ports[i]);
  }
  return ports;
}

void LateBoundForm::PaintBackground() {
  auto picture = form_.Get("Picture");
  if (!picture) return;
  auto handle = PictureHandle(*picture);
  if (!handle || *handle == 0) return;
  // AutoRedraw is turned on only when it was read as false. If it cannot be read, it is neither
  // changed here nor written back below.
  const auto saved_auto_redraw = GetBool(form_, "AutoRedraw");
  if (saved_auto_redraw && !*saved_auto_redraw) {
    host::Step([&] { return form_.Set("AutoRedraw", host::Variant::FromBool(true)); });
  }
  // Paints from 0, 0 over the form's outer Width and Height, passed on as they were read. If
  // either cannot be read, nothing is painted.
  host::Step([&]() -> host::Status {
    auto width = form_.Get("Width");
    if (!width) return std::unexpected(width.error());
    auto height = form_.Get("Height");
    if (!height) return std::unexpected(height.error());
    const host::Variant args[] = {*picture, host::Variant(std::int32_t{0}),
                                  host::Variant(std::int32_t{0}), *width, *height};
    auto painted = form_.Call("PaintPicture", args);
    if (!painted) return std::unexpected(painted.error());
    return {};
  });
  if (saved_auto_redraw && !*saved_auto_redraw) {
    host::Step([&] { return form_.Set("AutoRedraw", host::Variant::FromBool(false)); });
  }
}

// Gives null for a null object or one that is not a form. A form that implements FormPort itself
// is returned directly, sharing ownership with `form_object`; any other form is wrapped in a
// LateBoundForm.
std::shared_ptr<FormPort> PortOf(const host::ObjectPtr& form_object) {
  if (!form_object) return nullptr;
  host::Form* form = form_object->AsForm();
  if (form == nullptr) return nullptr;
  if (auto* native = dynamic_cast<FormPort*>(form)) return {form_object, native};
  // The port works on the form inside `object`, so both live in one block. Members are destroyed
  // in reverse order, so the port goes before the object.
  struct Held {
    host::ObjectPtr object;
    LateBoundForm port;
  };
  auto held = std::make_shared<Held>(Held{form_object, LateBoundForm(*form)});
  return {held, &held->port};
}

}  // namespace morphel::engine
