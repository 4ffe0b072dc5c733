// Bytes as a form file: read, built into the in-memory runtime, one resize pass on a fresh engine
// and a resize of the form by the user, then the file's own component on the form's events.
// Nothing may crash, leak or hang, whatever the file holds. Some inputs are recipes for files of
// the reader's largest size in controls.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "morphel/control/morphel.h"
#include "morphel/engine/module.h"
#include "morphel/engine/resize_pass.h"
#include "morphel/frm/form_builder.h"
#include "morphel/frm/open_form.h"
#include "morphel/frm/reader.h"
#include "morphel/host/errors.h"
#include "morphel/host/settings_store.h"
#include "morphel/sim/runtime.h"

namespace {

using namespace morphel;

// The largest example form is about 60 KB; beyond a few times that an input only costs time.
constexpr std::size_t kMaxInput = 256 * 1024;
// Small enough that the fuzzer reaches the control limit within its input size.
constexpr frm::ReadLimits kLimits{.max_bytes = kMaxInput, .max_controls = 500};

// An input that starts with kRecipe is a recipe for a file no input could hold: a count in its
// next three bytes, then a head, a block and a tail apart by kPart; the file is the head, the
// block as many times as counted with every kNumber in it the repeat's number (so that names
// differ), and the tail. A few bytes so reach the reader's own limits (100,000 controls) and
// just past them, the form at the limit built and resized in full.
constexpr unsigned char kRecipe = 0xFF;
constexpr char kPart = '\xFE';
constexpr char kNumber = '\xFD';
constexpr std::uint32_t kMostRepeats = frm::ReadLimits{}.max_controls + 16;
constexpr std::size_t kLargestFile = std::size_t{24} << 20;

// The file a recipe makes; empty when it makes none (a file past kLargestFile included).
std::string FromRecipe(std::string_view recipe) {
  if (recipe.size() < 4) return {};
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(recipe[i]); };
  const std::uint32_t count = ((byte(1) << 16) | (byte(2) << 8) | byte(3)) % (kMostRepeats + 1);
  recipe.remove_prefix(4);
  const std::size_t first = recipe.find(kPart);
  if (first == std::string_view::npos) return {};
  const std::size_t second = recipe.find(kPart, first + 1);
  if (second == std::string_view::npos) return {};
  const std::string_view head = recipe.substr(0, first);
  const std::string_view block = recipe.substr(first + 1, second - first - 1);
  const std::string_view tail = recipe.substr(second + 1);
  // Each repeat's number takes at most six digits.
  const std::size_t numbers =
      static_cast<std::size_t>(std::count(block.begin(), block.end(), kNumber));
  if ((block.size() + 5 * numbers) * count > kLargestFile) return {};
  std::string file(head);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::string number = std::to_string(i);
    for (const char c : block) {
      if (c == kNumber) {
        file += number;
      } else {
        file += c;
      }
    }
  }
  file += tail;
  return file;
}

// The design-time inner size the component would have stored: the bag's, else the form's own.
std::int32_t DesignValue(const frm::BuiltForm& built, std::string_view key,
                         std::string_view member) {
  if (built.morphel_bag) {
    if (const host::Variant* stored = built.morphel_bag->Find(key)) {
      if (auto value = stored->ToLong()) return *value;
    }
  }
  if (auto value = built.form->Peek(member)) {
    if (auto number = value->ToLong()) return *number;
  }
  return 0;
}

float Outer(sim::Form& form, std::string_view member) {
  auto value = form.Peek(member);
  if (!value) return 0;
  const float number = value->ToSingle().value_or(0);
  return std::isfinite(number) ? number : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return 0;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // A recipe's file is read within the reader's own limits, as the tool reads a file.
  frm::ReadLimits limits = kLimits;
  std::string made;
  if (size > 0 && data[0] == kRecipe) {
    made = FromRecipe(bytes);
    if (made.empty()) return 0;
    bytes = made;
    limits = frm::ReadLimits{};
  }
  auto document = frm::ParseDocument(bytes, "fuzz.frm", limits);
  if (!document) {
    (void)document.error().Message();
    return 0;
  }
  sim::Runtime runtime;
  auto built = frm::BuildForm(*document, runtime, "fuzz.frm");
  if (!built) {
    // Built as its model is resolved, from the document taken apart, it fails alike.
    sim::Runtime streamed_runtime;
    auto streamed = frm::BuildForm(std::move(*document), streamed_runtime, "fuzz.frm");
    if (streamed || streamed.error().Message() != built.error().Message()) std::abort();
    return 0;
  }
  sim::Form& form = *built->form;
  form.Show();

  engine::Module module;
  engine::EngineSettings pass;
  pass.ResizeFonts = true;
  pass.ResizeFormBackground = true;
  pass.FormScaleWidthDT = DesignValue(*built, "FormScaleWidthDT", "ScaleWidth");
  pass.FormScaleHeightDT = DesignValue(*built, "FormScaleHeightDT", "ScaleHeight");
  engine::ResizePass(module, form, pass);

  // The user makes the form larger in one direction and smaller in the other; the pass follows.
  const float width = Outer(form, "Width");
  const float height = Outer(form, "Height");
  (void)form.UserResize(width * 1.5f + 300, height * 0.5f);
  engine::ResizePass(module, form, pass);

  // The file's own component, with the settings the file stores, takes over the form's events.
  if (built->morphel && built->morphel_bag) {
    runtime.SetUserMode(true);
    engine::Module component_module;
    host::MemorySettingsStore settings;
    auto component = std::make_shared<control::Morphel>(
        control::Environment{built->morphel->site(), &runtime.screen(), &runtime.dialogs(),
                             &settings, &component_module, "Morphel"});
    built->morphel->SetInner(component);
    try {
      component->ReadProperties(*built->morphel_bag);
      form.Load();
      (void)form.UserResize(width, height);
      (void)form.UserResize(width * 0.5f, height * 2.0f + 300);
    } catch (const host::HostError&) {
      // A stored value the component refuses: raised to the host, as it should be.
    }
    morphel::control::Binding(*component).UserControl_Terminate();
  } else if (made.empty()) {
    // As the tool opens it: the component is added under a name clear of the file's own (not for
    // a recipe's file: a second build of 100,000 controls would only double its time).
    sim::Runtime tool_runtime;
    engine::Module tool_module;
    frm::OpenOptions options;
    options.module = &tool_module;
    auto opened = frm::OpenForm(std::move(*document), tool_runtime, "fuzz.frm", options);
    if (opened) opened->form().Show();
  }
  return 0;
}
