// A property bag holding any value of any type under any of the component's keys, read by a
// component sited on a form, which then loads, resizes and is saved again. A HostError is the
// component refusing a value, as the host expects; anything else escaping is a fault.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "morphel/control/morphel.h"
#include "morphel/engine/module.h"
#include "morphel/host/errors.h"
#include "morphel/host/property_bag.h"
#include "morphel/host/settings_store.h"
#include "morphel/sim/runtime.h"

namespace {

using namespace morphel;

// The size is spelled out: a 23rd entry fails to compile, while an entry removed without lowering
// it leaves an empty key that the loop below can pick. Entries are picked by index from the input,
// so reordering them changes what a saved input does.
constexpr std::array<std::string_view, 22> kKeys = {
    "Resolution",           "ResizeFonts",       "ScreenHeight",       "ScreenWidth",
    "ScreenHeightDT",       "ScreenWidthDT",     "AutoResizeControls", "AutoResizeOnLoad",
    "MaxFormHeight",        "MaxFormWidth",      "AllowFormMaximized", "AllowFormMinimized",
    "MinFormHeight",        "MinFormWidth",      "AutoCenterForm",     "FormHeightDT",
    "FormWidthDT",          "FormScaleHeightDT", "FormScaleWidthDT",   "ResizeFormBackground",
    "HideControlsOnResize", "_ExtentX"};

// Members the host may set, read or call by name, and one the component lacks.
constexpr std::array<std::string_view, 15> kMembers = {
    "SaveForm",     "RestoreForm",    "ResizeControls",   "Reset",         "CenterForm",
    "MaxFormWidth", "MinFormHeight",  "Resolution",       "ScreenWidthDT", "ScreenHeight",
    "ResizeFonts",  "AutoCenterForm", "FormScaleWidthDT", "About",         "NoSuchMember"};

// The first byte or so of choice gives NaN and the infinities a case each, since
// ConsumeFloatingPoint yields only finite numbers.
float AnySingle(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0:
      return std::numeric_limits<float>::quiet_NaN();
    case 1:
      return std::numeric_limits<float>::infinity();
    case 2:
      return -std::numeric_limits<float>::infinity();
    case 3:
      return in.ConsumeFloatingPoint<float>();
    default:
      // Whole numbers of a plausible size for a form, negative ones included, which a draw over
      // the full range of float would seldom give.
      return static_cast<float>(in.ConsumeIntegralInRange(-20000, 20000));
  }
}

double AnyDouble(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0:
      return std::numeric_limits<double>::quiet_NaN();
    case 1:
      return std::numeric_limits<double>::infinity();
    case 2:
      return -std::numeric_limits<double>::infinity();
    case 3:
      return in.ConsumeFloatingPoint<double>();
    default:
      // The range goes past a 32-bit integer on both sides, and the half puts each value midway
      // between two whole numbers: 2 becomes 2.5, a rounding tie, and 3000000000 becomes
      // 3000000000.5, above 2147483647.
      return static_cast<double>(in.ConsumeIntegralInRange(-3'000'000'000LL, 3'000'000'000LL)) +
             0.5;
  }
}

// Once the input is used up the choice falls to 0, so the remaining values are empty Variants. The
// last two cases differ: one holds a null object, the other the live object passed in.
host::Variant AnyValue(FuzzedDataProvider& in, const host::ObjectPtr& some_object) {
  switch (in.ConsumeIntegralInRange(0, 8)) {
    case 0:
      return {};
    case 1:
      // Any 16-bit pattern goes in, not just 0 and -1.
      return host::Variant(host::Boolean{in.ConsumeIntegral<std::int16_t>()});
    case 2:
      return host::Variant(in.ConsumeIntegral<std::int16_t>());
    case 3:
      return host::Variant(in.ConsumeIntegral<std::int32_t>());
    case 4:
      return host::Variant(AnySingle(in));
    case 5:
      return host::Variant(AnyDouble(in));
    case 6:
      return host::Variant(in.ConsumeRandomLengthString(64));
    case 7:
      return host::Variant(host::ObjectPtr{});
    default:
      return host::Variant(some_object);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4096) return 0;
  FuzzedDataProvider in(data, size);
  // Every range starts at 1, so the screen has no zero size and no zero twips per pixel. Braced
  // initializers are evaluated left to right, which keeps the meaning of the input's bytes fixed.
  sim::Runtime runtime({.width_px = in.ConsumeIntegralInRange(1, 4000),
                        .height_px = in.ConsumeIntegralInRange(1, 4000),
                        .twips_per_pixel = in.ConsumeIntegralInRange(1, 30)});
  const bool mdi = in.ConsumeBool();
  auto form = runtime.CreateForm({.name = "frmMain",
                                  .mdi = mdi,
                                  .border_style = in.ConsumeIntegralInRange(0, 5),
                                  .window_state = in.ConsumeIntegralInRange(0, 2)});
  form->AddControl("VB.TextBox", "Text1");
  form->AddControl("VB.Label", "Label1");
  sim::ControlPtr extender = form->AddControl(sim::kMorphelClass, "Morphel1");

  host::MemoryPropertyBag bag;
  const int entries = in.ConsumeIntegralInRange(0, 30);
  // Without the check for remaining bytes, a spent input would go on putting an empty value under
  // the first key.
  for (int i = 0; i < entries && in.remaining_bytes() > 0; ++i) {
    const auto key = kKeys[in.ConsumeIntegralInRange<std::size_t>(0, kKeys.size() - 1)];
    bag.Put(key, AnyValue(in, form));
  }

  runtime.SetUserMode(in.ConsumeBool());
  engine::Module module;
  host::MemorySettingsStore settings;
  control::Environment env;
  // The environment holds plain pointers to locals of this function, so they have to stay alive
  // while the component uses them.
  env.site = extender->site();
  env.screen = &runtime.screen();
  env.dialogs = &runtime.dialogs();
  env.settings = &settings;
  env.module = &module;
  auto component = std::make_shared<control::Morphel>(env);
  extender->SetInner(component);
  try {
    component->ReadProperties(bag);
  } catch (const host::HostError&) {
    // A refusal ends the run before the form is shown, but the component is still terminated,
    // while the module and settings it points to exist.
    morphel::control::Binding(*component).UserControl_Terminate();
    return 0;
  }
  // Whatever was read drives the form's handlers: limits, window-state rules and the pass.
  form->Show();
  // The host reaches the component late-bound too: failures come back as values, never thrown.
  const int calls = in.ConsumeIntegralInRange(0, 8);
  for (int i = 0; i < calls && in.remaining_bytes() > 0; ++i) {
    const auto member = kMembers[in.ConsumeIntegralInRange<std::size_t>(0, kMembers.size() - 1)];
    std::vector<host::Variant> args;
    const int count = in.ConsumeIntegralInRange(0, 3);
    // The count and types of the arguments are not matched to the member, so a method may be set
    // and a property called.
    for (int a = 0; a < count; ++a) args.push_back(AnyValue(in, form));
    // Two draws choose the access: Set on the first, otherwise Get or Call on the second. Set
    // takes one value, the first argument or an empty Variant when there is none.
    if (in.ConsumeBool()) {
      (void)component->Set(member, args.empty() ? host::Variant() : args.front());
    } else if (in.ConsumeBool()) {
      (void)component->Get(member, args);
    } else {
      (void)component->Call(member, args);
    }
  }
  (void)form->UserResize(static_cast<float>(in.ConsumeIntegralInRange(-1000, 40000)),
                         static_cast<float>(in.ConsumeIntegralInRange(-1000, 40000)));
  (void)form->Set("WindowState", host::Variant(in.ConsumeIntegralInRange<std::int16_t>(0, 2)));
  // Saving comes after the calls and resizes, so it writes whatever state they left. The written
  // bag is not compared with the one read.
  try {
    host::MemoryPropertyBag written;
    component->WriteProperties(written);
  } catch (const host::HostError&) {
  }
  // This must come before the return: module and settings are destroyed ahead of the runtime, form
  // and extender, which were declared earlier.
  morphel::control::Binding(*component).UserControl_Terminate();
  return 0;
}
