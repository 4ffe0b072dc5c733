// The component's settings stored with its form, and the design-time sizes captured with them.
// No error trap: a failure ends the entry point and goes to the host.

#include "morphel/control/morphel.h"
#include "morphel/host/errors.h"
#include "morphel/host/variant.h"

namespace morphel::control {
namespace {

std::int32_t ReadLong(const host::ObjectPtr& form, std::string_view member) {
  const std::string source = std::string("Morphel::WriteProperties ") + std::string(member);
  const host::Variant value = host::ValueOrThrow(host::GetMember(form, member), source);
  return host::ValueOrThrow(value.ToLong(), source);
}

}  // namespace

void Morphel::InitProperties() {
  properties_ = Properties{};
  // The screen the instance is first placed on becomes its design-time screen. No binding: an
  // instance made this way waits until it is next created from stored properties.
  CaptureDesignScreen();
  RefreshScreen();
  ClassifyResolution();
}

void Morphel::ReadProperties(host::PropertyBag& bag) {
  for (const PropertyInfo& property : PropertyTable()) {
    const std::string source = "Morphel::ReadProperties " + std::string(property.name);
    const host::Variant value =
        host::ValueOrThrow(bag.ReadProperty(property.name, StoredDefault(property)), source);
    host::ValueOrThrow(Assign(properties_, property, value), source);
  }
  RefreshScreen();
  BindParent();
}

void Morphel::WriteProperties(host::PropertyBag& bag) {
  const host::ObjectPtr parent =
      host::ValueOrThrow(env_.site->Parent(), "Morphel::WriteProperties");
  Properties& p = properties_;
  p.FormWidthDT = ReadLong(parent, "Width");
  p.FormHeightDT = ReadLong(parent, "Height");
  // An MDI form has no client area of its own to scale against: its outer size stands in.
  if (parent->IsMDIForm()) {
    p.FormScaleWidthDT = ReadLong(parent, "Width");
    p.FormScaleHeightDT = ReadLong(parent, "Height");
  } else {
    p.FormScaleWidthDT = ReadLong(parent, "ScaleWidth");
    p.FormScaleHeightDT = ReadLong(parent, "ScaleHeight");
  }

  for (const PropertyInfo& property : PropertyTable()) {
    const std::string source = "Morphel::WriteProperties " + std::string(property.name);
    host::ValueOrThrow(
        bag.WriteProperty(property.name, ValueOf(p, property), StoredDefault(property)), source);
  }
}

}  // namespace morphel::control
