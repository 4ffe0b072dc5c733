// The layout engine's costs: registering a form, a resize pass over 1,000 to 100,000 controls
// (alone, and among other forms' passes that leave the cache cold), and a pass against a replay
// of the very host calls it makes (its floor). Run each size in a process of its own
// (--benchmark_filter) to compare sizes: a larger form made first leaves the heap behind it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "morphel/engine/capture.h"
#include "morphel/engine/module.h"
#include "morphel/engine/resize_pass.h"
#include "morphel/sim/runtime.h"

namespace {

using namespace morphel;

// Reference inner size of the benchmark forms.
constexpr float kWidth = 9000;
constexpr float kHeight = 6000;

// A form with `count` controls of the common kinds: mostly text boxes, buttons and labels, a
// few grids, lines, timers and tagged controls, as large business forms have them.
sim::FormPtr MakeForm(sim::Runtime& runtime, int count) {
  auto form = runtime.CreateForm(
      sim::FormSpec{.name = "Big", .client_width = kWidth, .client_height = kHeight});
  for (int i = 0; i < count; ++i) {
    const std::string name = "C" + std::to_string(i);
    const char* kind = "VB.TextBox";
    switch (i % 20) {
      case 1:
      case 2:
      case 3:
        kind = "VB.CommandButton";
        break;
      case 4:
      case 5:
      case 6:
        kind = "VB.Label";
        break;
      case 7:
        kind = "VB.Line";
        break;
      case 8:
        kind = "VB.Timer";
        break;
      case 9:
        kind = "MSFlexGridLib.MSFlexGrid";
        break;
      case 10:
        kind = "VB.CheckBox";
        break;
      case 11:
        kind = "VB.ComboBox";
        break;
      default:
        break;
    }
    auto control = form->AddControl(kind, name);
    const float x = static_cast<float>((i * 37) % 8000);
    const float y = static_cast<float>((i * 53) % 5500);
    if (control->IsLine()) {
      (void)control->Poke("X1", host::Variant(x));
      (void)control->Poke("Y1", host::Variant(y));
      (void)control->Poke("X2", host::Variant(x + 500));
      (void)control->Poke("Y2", host::Variant(y));
    } else {
      (void)control->Poke("Left", host::Variant(x));
      (void)control->Poke("Top", host::Variant(y));
      (void)control->Poke("Width", host::Variant(900.0f));
      (void)control->Poke("Height", host::Variant(300.0f));
    }
    if (i % 50 == 13) (void)control->Poke("Tag", host::Variant("ex_font ex_height"));
  }
  return form;
}

// The reference size equals the client size MakeForm gives the form, so a fresh form starts at its
// reference size. Both must keep using the same two constants.
engine::EngineSettings Prepared() {
  return {.ResizeFonts = true,
          .FormScaleWidthDT = static_cast<std::int32_t>(kWidth),
          .FormScaleHeightDT = static_cast<std::int32_t>(kHeight)};
}

void BM_RegisterForm(benchmark::State& state) {
  sim::Runtime runtime;
  auto form = MakeForm(runtime, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    // A new module per iteration makes RegisterForm start from an empty one instead of meeting the
    // form it registered last time.
    auto module = std::make_unique<engine::Module>();
    state.ResumeTiming();
    benchmark::DoNotOptimize(engine::RegisterForm(*module, *form, Prepared()));
    state.PauseTiming();
    // Destroyed here while the clock is stopped; left to the end of the loop body, the destructor
    // would run after ResumeTiming and be counted.
    module.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RegisterForm)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A form registered at its reference size and then widened by half.
struct ResizedForm {
  sim::Runtime runtime;
  sim::FormPtr form;
  engine::Module module;
  engine::EngineSettings pass = Prepared();
  explicit ResizedForm(int count, bool hide = false) : form(MakeForm(runtime, count)) {
    pass.HideControlsOnResize = hide;
    // The module is still empty here, so this first pass meets the form at its original size. It
    // has to come before UserResize, or the widened size would be the first one seen.
    engine::ResizePass(module, *form, pass);
    const auto width = form->Peek("Width")->ToSingle().value_or(0);
    const auto height = form->Peek("Height")->ToSingle().value_or(0);
    (void)form->UserResize(width + kWidth / 2, height + kHeight / 5);
    // Switched off once setup is done, so that journal entries are not part of the timed loops.
    runtime.journal().SetEnabled(false);
  }
};

void BM_ResizePass(benchmark::State& state) {
  ResizedForm fixture(static_cast<int>(state.range(0)), state.range(1) != 0);
  for (auto _ : state) engine::ResizePass(fixture.module, *fixture.form, fixture.pass);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ResizePass)
    ->ArgNames({"controls", "hide"})
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({1000, 1})
    ->Unit(benchmark::kMillisecond);

// What an application with many forms meets: each form's pass comes after the other forms'
// passes, so its controls are no longer in the cache. Forms of `controls` each, together about
// 100,000 controls (past any cache); the time is that of one form's pass.
void BM_ResizePassAmongForms(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const int forms = std::max(2, 100000 / count);
  std::vector<std::unique_ptr<ResizedForm>> fixtures;
  for (int i = 0; i < forms; ++i) fixtures.push_back(std::make_unique<ResizedForm>(count));
  for (auto _ : state) {
    for (auto& fixture : fixtures)
      engine::ResizePass(fixture->module, *fixture->form, fixture->pass);
  }
  state.SetItemsProcessed(state.iterations() * forms * count);
  state.counters["forms"] = forms;
  state.counters["one_pass"] = benchmark::Counter(
      forms, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ResizePassAmongForms)
    ->ArgNames({"controls"})
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

// One host call as the pass made it, with its arguments precomputed.
struct HostCall {
  // The operation decides which fields count: value is used for Set alone, and Controls leaves
  // member and args empty.
  enum class Op { Get, Set, Call, Controls } op;
  // Not owned. The form that was recorded must outlive the list of calls.
  host::Object* target;
  std::string member;
  std::vector<host::Variant> args;
  host::Variant value;
};

// Wraps host objects so that every call through them is written down, on the unwrapped target.
class Recorder;
// One class stands in for controls and forms alike. It derives from Form, but AsForm gives null
// unless the wrapped object is itself a form.
class RecordingObject final : public host::Form {
 public:
  RecordingObject(host::ObjectPtr inner, Recorder& recorder)
      : inner_(std::move(inner)), recorder_(recorder) {}
  host::Result<host::Variant> Get(std::string_view member, host::Args args = {}) override;
  host::Status Set(std::string_view member, const host::Variant& value,
                   host::Args args = {}) override;
  host::Result<host::Variant> Call(std::string_view member, host::Args args = {}) override;
  host::ObjectKind Kind() const override { return inner_->Kind(); }
  host::Form* AsForm() override { return inner_->AsForm() ? this : nullptr; }
  std::string_view ClassName() const override { return inner_->ClassName(); }
  std::vector<host::ObjectPtr> Controls() override;
  // Nothing is forwarded to the inner object, so no form events arrive through a wrapper.
  host::Subscription Subscribe(host::FormEvents) override { return {}; }
  const host::ObjectPtr& inner() const { return inner_; }

 private:
  host::ObjectPtr inner_;
  Recorder& recorder_;
};

class Recorder {
 public:
  // Each object gets one wrapper, found by address, so asking twice returns the same pointer. The
  // wrapper shares ownership of its object, which keeps that address from being reused while the
  // map entry exists. Null passes through.
  host::ObjectPtr Wrap(const host::ObjectPtr& object) {
    if (!object) return object;
    auto& wrapper = wrappers_[object.get()];
    if (!wrapper) wrapper = std::make_shared<RecordingObject>(object, *this);
    return wrapper;
  }
  // Objects that come back as results are wrapped too; otherwise calls made on them would escape
  // the recording.
  host::Variant Wrap(host::Variant value) {
    if (const host::ObjectPtr* object = value.AsObject()) return host::Variant(Wrap(*object));
    return value;
  }
  // Takes wrappers off before a value reaches the runtime or the list of calls. A wrapper left in
  // a recorded argument would refer to a Recorder that is gone once RecordPass returns.
  static host::Variant Unwrap(const host::Variant& value) {
    if (const host::ObjectPtr* object = value.AsObject()) {
      if (auto* wrapper = dynamic_cast<RecordingObject*>(object->get())) {
        return host::Variant(wrapper->inner());
      }
    }
    return value;
  }
  std::vector<host::Variant> Unwrap(host::Args args) {
    std::vector<host::Variant> out;
    for (const auto& arg : args) out.push_back(Unwrap(arg));
    return out;
  }
  std::vector<HostCall> calls;

 private:
  std::unordered_map<host::Object*, std::shared_ptr<RecordingObject>> wrappers_;
};

host::Result<host::Variant> RecordingObject::Get(std::string_view member, host::Args args) {
  auto unwrapped = recorder_.Unwrap(args);
  auto result = inner_->Get(member, unwrapped);
  // Recorded whether or not the call succeeded, so the replay repeats failed calls as well. The
  // arguments are moved only now, after the inner call has used them.
  recorder_.calls.push_back(
      {HostCall::Op::Get, inner_.get(), std::string(member), std::move(unwrapped), {}});
  if (!result) return result;
  return recorder_.Wrap(std::move(*result));
}
host::Status RecordingObject::Set(std::string_view member, const host::Variant& value,
                                  host::Args args) {
  auto unwrapped = recorder_.Unwrap(args);
  auto plain = Recorder::Unwrap(value);
  auto status = inner_->Set(member, plain, unwrapped);
  recorder_.calls.push_back(
      {HostCall::Op::Set, inner_.get(), std::string(member), std::move(unwrapped), plain});
  return status;
}
host::Result<host::Variant> RecordingObject::Call(std::string_view member, host::Args args) {
  auto unwrapped = recorder_.Unwrap(args);
  auto result = inner_->Call(member, unwrapped);
  recorder_.calls.push_back(
      {HostCall::Op::Call, inner_.get(), std::string(member), std::move(unwrapped), {}});
  if (!result) return result;
  return recorder_.Wrap(std::move(*result));
}
std::vector<host::ObjectPtr> RecordingObject::Controls() {
  // Listing the controls counts as one host call; wrapping the results adds none to the list.
  recorder_.calls.push_back({HostCall::Op::Controls, inner_.get(), {}, {}, {}});
  std::vector<host::ObjectPtr> out;
  for (const auto& control : inner_->AsForm()->Controls()) out.push_back(recorder_.Wrap(control));
  return out;
}

// Makes the recorded calls again, straight on the runtime's objects.
void Replay(const std::vector<HostCall>& calls) {
  // Arguments and values come from the recording, so nothing is computed between calls and results
  // are discarded. DoNotOptimize keeps the compiler from dropping them.
  for (const HostCall& call : calls) {
    switch (call.op) {
      case HostCall::Op::Get:
        benchmark::DoNotOptimize(call.target->Get(call.member, call.args));
        break;
      case HostCall::Op::Set:
        benchmark::DoNotOptimize(call.target->Set(call.member, call.value, call.args));
        break;
      case HostCall::Op::Call:
        benchmark::DoNotOptimize(call.target->Call(call.member, call.args));
        break;
      case HostCall::Op::Controls:
        benchmark::DoNotOptimize(call.target->AsForm()->Controls());
        break;
    }
  }
}

std::vector<HostCall> RecordPass(ResizedForm& fixture) {
  Recorder recorder;
  auto wrapped = recorder.Wrap(std::static_pointer_cast<host::Object>(fixture.form));
  engine::ResizePass(fixture.module, *wrapped->AsForm(), fixture.pass);
  // The explicit move is needed because a member of a local is not moved implicitly; the list
  // would be copied. The wrappers end here, but the recorded targets are the real objects, held by
  // the fixture.
  return std::move(recorder.calls);
}

// Arg 0: the pass itself; arg 1: the replay of its host calls. The ratio of the two is the
// engine's own overhead.
void BM_PassAgainstReplay(benchmark::State& state) {
  ResizedForm fixture(static_cast<int>(state.range(2)), state.range(1) != 0);
  const auto calls = RecordPass(fixture);
  state.counters["host_calls"] = static_cast<double>(calls.size());
  if (state.range(0) == 0) {
    for (auto _ : state) engine::ResizePass(fixture.module, *fixture.form, fixture.pass);
  } else {
    for (auto _ : state) Replay(calls);
  }
}
BENCHMARK(BM_PassAgainstReplay)
    ->ArgNames({"replay", "hide", "controls"})
    ->Args({0, 0, 1000})
    ->Args({1, 0, 1000})
    ->Args({0, 1, 1000})
    ->Args({1, 1, 1000})
    ->Args({0, 0, 10000})
    ->Args({1, 0, 10000})
    ->Args({0, 0, 100000})
    ->Args({1, 0, 100000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
