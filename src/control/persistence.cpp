// The component's settings stored with its form, and the design-time sizes captured with them.
// No error trap: a failure ends the entry point and goes to the host.

#include <array>

#include "morphel/control/morphel.h"
#include "morphel/host/errors.h"
#include "morphel/host/variant.h"

namespace morphel::control {
namespace {

// One property-bag key: exactly one of `flag` and `number` is set. The default goes to the host
// as a 16-bit whole number, True as -1.
struct Key {
  std::string_view name;
  bool* flag;
  std::int32_t* number;
  std::int16_t default_value;
};

constexpr std::int16_t kTrue = -1;
constexpr std::int16_t kFalse = 0;

host::Variant StoredValue(const Key& key) {
  if (key.flag != nullptr) return host::Variant::FromBool(*key.flag);
  return host::Variant(*key.number);
}

std::int32_t ReadLong(const host::ObjectPtr& form, std::string_view member) {
  const std::string source = std::string("Morphel::WriteProperties ") + std::string(member);
  const host::Variant value = host::ValueOrThrow(host::GetMember(form, member), source);
  return host::ValueOrThrow(value.ToLong(), source);
}

}  // namespace

// The key table, in the order the keys are read and written.
struct PersistenceAccess {
  static std::array<Key, 21> Keys(Morphel& m, std::int32_t& resolution) {
    return {{
        {"Resolution", nullptr, &resolution, 0},
        {"ResizeFonts", &m.ResizeFonts_, nullptr, kTrue},
        {"ScreenHeight", nullptr, &m.ScreenHeight_, 0},
        {"ScreenWidth", nullptr, &m.ScreenWidth_, 0},
        {"ScreenHeightDT", nullptr, &m.ScreenHeightDT_, 0},
        {"ScreenWidthDT", nullptr, &m.ScreenWidthDT_, 0},
        {"AutoResizeControls", &m.AutoResizeControls_, nullptr, kTrue},
        {"AutoResizeOnLoad", &m.AutoResizeOnLoad_, nullptr, kTrue},
        {"MaxFormHeight", nullptr, &m.MaxFormHeight_, 0},
        {"MaxFormWidth", nullptr, &m.MaxFormWidth_, 0},
        {"AllowFormMaximized", &m.AllowFormMaximized_, nullptr, kTrue},
        {"AllowFormMinimized", &m.AllowFormMinimized_, nullptr, kTrue},
        {"MinFormHeight", nullptr, &m.MinFormHeight_, 0},
        {"MinFormWidth", nullptr, &m.MinFormWidth_, 0},
        {"AutoCenterForm", &m.AutoCenterForm_, nullptr, kFalse},
        {"FormHeightDT", nullptr, &m.FormHeightDT_, 0},
        {"FormWidthDT", nullptr, &m.FormWidthDT_, 0},
        {"FormScaleHeightDT", nullptr, &m.FormScaleHeightDT_, 0},
        {"FormScaleWidthDT", nullptr, &m.FormScaleWidthDT_, 0},
        {"ResizeFormBackground", &m.ResizeFormBackground_, nullptr, kFalse},
        {"HideControlsOnResize", &m.HideControlsOnResize_, nullptr, kFalse},
    }};
  }
};

void Morphel::InitProperties() {
  Resolution_ = ScreenResolution::Res_640x480;
  ResizeFonts_ = true;
  ScreenHeight_ = 0;
  ScreenWidth_ = 0;
  ScreenHeightDT_ = 0;
  ScreenWidthDT_ = 0;
  AutoResizeControls_ = true;
  AutoResizeOnLoad_ = true;
  MaxFormHeight_ = 0;
  MaxFormWidth_ = 0;
  AllowFormMaximized_ = true;
  AllowFormMinimized_ = true;
  MinFormHeight_ = 0;
  MinFormWidth_ = 0;
  AutoCenterForm_ = false;
  FormHeightDT_ = 0;
  FormWidthDT_ = 0;
  FormScaleHeightDT_ = 0;
  FormScaleWidthDT_ = 0;
  ResizeFormBackground_ = false;
  HideControlsOnResize_ = false;
  // The screen the instance is first placed on becomes its design-time screen. No binding: an
  // instance made this way waits until it is next created from stored properties.
  CaptureDesignScreen();
  RefreshScreen();
  ClassifyResolution();
}

void Morphel::ReadProperties(host::PropertyBag& bag) {
  std::int32_t resolution = static_cast<std::int32_t>(Resolution_);
  const std::array<Key, 21> keys = PersistenceAccess::Keys(*this, resolution);
  for (const Key& key : keys) {
    const std::string source = std::string("Morphel::ReadProperties ") + std::string(key.name);
    const host::Variant value =
        host::ValueOrThrow(bag.ReadProperty(key.name, host::Variant(key.default_value)), source);
    if (key.flag != nullptr) {
      *key.flag = host::ValueOrThrow(value.ToBool(), source);
    } else {
      *key.number = host::ValueOrThrow(value.ToLong(), source);
      if (key.number == &resolution) Resolution_ = static_cast<ScreenResolution>(resolution);
    }
  }
  RefreshScreen();
  BindParent();
}

void Morphel::WriteProperties(host::PropertyBag& bag) {
  const host::ObjectPtr parent =
      host::ValueOrThrow(env_.site->Parent(), "Morphel::WriteProperties");
  FormWidthDT_ = ReadLong(parent, "Width");
  FormHeightDT_ = ReadLong(parent, "Height");
  // An MDI form has no client area of its own to scale against: its outer size stands in.
  if (parent->IsMDIForm()) {
    FormScaleWidthDT_ = ReadLong(parent, "Width");
    FormScaleHeightDT_ = ReadLong(parent, "Height");
  } else {
    FormScaleWidthDT_ = ReadLong(parent, "ScaleWidth");
    FormScaleHeightDT_ = ReadLong(parent, "ScaleHeight");
  }

  std::int32_t resolution = static_cast<std::int32_t>(Resolution_);
  const std::array<Key, 21> keys = PersistenceAccess::Keys(*this, resolution);
  for (const Key& key : keys) {
    const std::string source = std::string("Morphel::WriteProperties ") + std::string(key.name);
    host::ValueOrThrow(
        bag.WriteProperty(key.name, StoredValue(key), host::Variant(key.default_value)), source);
  }
}

}  // namespace morphel::control
