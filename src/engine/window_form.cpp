/*
 * Presents a toolkit window as a form object whose members the host reads, sets and calls by name,
 * and passes load and resize events to subscribers. Geometry goes one way: take a copy of Outer(),
 * change sides through Side(), hand the whole rectangle to SetOuter(), so a value refused halfway
 * leaves the window as it was. Failures come back as host error codes, while exceptions from event
 * handlers end in Raise(). RaiseLoad() or MarkLoaded() has to run first, since
 * RaiseResizeIfChanged() reports nothing until one of them has set loaded_.
 */
#include "morphel/engine/window_form.h"

#include <array>
#include <cstdio>
#include <exception>
#include <string>

#include "morphel/engine/on_screen.h"
#include "morphel/host/names.h"
#include "morphel/host/scale_modes.h"

namespace morphel::engine {
namespace {

// Past this no toolkit's rectangles add up; no screen comes near it.
constexpr std::int32_t kLargest = 16777215;

// Sizes run from 0 to kLargest, positions from -kLargest to kLargest. A size of -1 is refused as
// an invalid property value, while a left of -1 passes.
host::Result<int> Whole(const host::Variant& value, bool extent) {
  auto whole = value.ToLong();
  if (!whole) return std::unexpected(whole.error());
  if (*whole < (extent ? 0 : -kLargest) || *whole > kLargest) {
    return host::Fail(host::kInvalidPropertyValue);
  }
  return static_cast<int>(*whole);
}

// A float holds whole numbers exactly up to 16777216, so a side that Whole() accepted, at most
// 16777215, does not get rounded here.
host::Variant Single(double value) {
  return host::Variant(static_cast<float>(value));
}

// The order is shared with Side() and with the arguments of Move: an index of 2 or more is a size,
// which is what the i >= 2 passed to Whole() relies on.
constexpr std::array<std::string_view, 4> kSides = {"Left", "Top", "Width", "Height"};

// The reference points into `rect`, so it is good only as long as that rectangle, and `i` must be
// below 4.
int& Side(WindowRect& rect, std::size_t i) {
  std::array<int*, 4> sides = {&rect.left, &rect.top, &rect.width, &rect.height};
  return *sides[i];
}

}  // namespace

host::ObjectKind WindowForm::Kind() const {
  return IsMDI() ? host::ObjectKind::MDIForm : host::ObjectKind::Form;
}

std::string_view WindowForm::ClassName() const {
  return IsMDI() ? "MDIForm" : "Form";
}

host::Result<host::Variant> WindowForm::Get(std::string_view member, host::Args) {
  if (!Alive()) return host::Fail(host::kObjectNotSet);
  using host::SameName;
  if (SameName(member, "Name")) {
    auto name = Name();
    if (!name) return std::unexpected(name.error());
    return host::Variant(std::move(*name));
  }
  for (std::size_t i = 0; i < kSides.size(); ++i) {
    if (!SameName(member, kSides[i])) continue;
    WindowRect outer = Outer();
    return Single(Side(outer, i));
  }
  const bool scale_width = SameName(member, "ScaleWidth");
  if (scale_width || SameName(member, "ScaleHeight")) {
    auto extent = Extent(scale_width ? FormExtent::ScaleWidth : FormExtent::ScaleHeight);
    if (!extent) return std::unexpected(extent.error());
    return Single(*extent);
  }
  if (SameName(member, "ScaleMode")) {
    // An MDI form fails here with kNoSuchMember, so to the caller the member does not exist.
    auto mode = ScaleMode();
    if (!mode) return std::unexpected(mode.error());
    return host::Variant(static_cast<std::int16_t>(*mode));
  }
  if (SameName(member, "WindowState")) return host::Variant(std::int16_t{CurrentState()});
  return host::Fail(host::kNoSuchMember);
}

host::Status WindowForm::Set(std::string_view member, const host::Variant& value, host::Args) {
  if (!Alive()) return host::Fail(host::kObjectNotSet);
  using host::SameName;
  if (SameName(member, "WindowState")) {
    auto number = value.ToLong();
    if (!number) return std::unexpected(number.error());
    const auto state = host::WindowStateFrom(*number);
    if (!state) return host::Fail(host::kInvalidPropertyValue);
    // Setting the state the form already has succeeds without touching the window.
    if (*state != CurrentState()) ApplyState(*state);
    return {};
  }
  for (std::size_t i = 0; i < kSides.size(); ++i) {
    if (!SameName(member, kSides[i])) continue;
    // The value is checked before the window state: a bad value on a maximized form reports the
    // value, not the state.
    auto whole = Whole(value, i >= 2);
    if (!whole) return std::unexpected(whole.error());
    if (CurrentState() != host::kWindowNormal) return host::Fail(host::kMinimizedOrMaximized);
    WindowRect outer = Outer();
    Side(outer, i) = *whole;
    return SetOuter(outer, false);
  }
  if (SameName(member, "Name")) return host::Fail(host::kSetNotAtRunTime);
  // Reading the member tells the two errors apart: one that Get() knows is read-only, any other
  // keeps the error of the read.
  auto readable = Get(member);
  if (!readable) return std::unexpected(readable.error());
  return host::Fail(host::kReadOnly);
}

host::Result<host::Variant> WindowForm::Call(std::string_view member, host::Args args) {
  if (!Alive()) return host::Fail(host::kObjectNotSet);
  if (!host::SameName(member, "Move")) return host::Fail(host::kNoSuchMember);
  // What is omitted or empty keeps its value.
  if (args.empty() || args.size() > 4 || args[0].IsEmpty()) return host::Fail(host::kInvalidCall);
  if (CurrentState() != host::kWindowNormal) return host::Fail(host::kMinimizedOrMaximized);
  WindowRect outer = Outer();
  // Move 100, (empty), 300 changes left and width and keeps top and height. The changes stay in
  // the local copy until all arguments have passed.
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i].IsEmpty()) continue;
    auto whole = Whole(args[i], i >= 2);
    if (!whole) return std::unexpected(whole.error());
    Side(outer, i) = *whole;
  }
  // Only Move fits the result on the screens; setting a single side in Set() does not.
  if (keep_on_screen_) outer = FitOnScreens(outer, Screens());
  auto moved = SetOuter(outer, true);
  if (!moved) return std::unexpected(moved.error());
  return host::Variant();
}

host::Result<std::int32_t> WindowForm::ScaleMode() {
  if (!Alive()) return host::Fail(host::kObjectNotSet);
  if (IsMDI()) return host::Fail(host::kNoSuchMember);
  return host::kScalePixels;
}

host::Result<double> WindowForm::FontSize() {
  if (!Alive()) return host::Fail(host::kObjectNotSet);
  if (IsMDI()) return host::Fail(host::kNoSuchMember);
  return WindowFontSize();
}

host::Status WindowForm::SetFontSize(double points) {
  if (!Alive()) return host::Fail(host::kObjectNotSet);
  if (IsMDI()) return host::Fail(host::kNoSuchMember);
  return SetWindowFontSize(points);
}

void WindowForm::PaintBackground() {
  if (Alive() && !IsMDI()) PaintWindowBackground();
}

std::vector<host::ObjectPtr> WindowForm::Controls() {
  if (!Alive()) return {};
  return objects_.Of(ControlPorts());
}

host::Subscription WindowForm::Subscribe(host::FormEvents events) {
  return listeners_.Add(std::move(events));
}

void WindowForm::HandlerFailed(std::string_view what) {
  std::fprintf(stderr, "morphel: a form event handler failed: %.*s\n",
               static_cast<int>(what.size()), what.data());
}

template <class Pick>
void WindowForm::Raise(Pick pick) {
  // A handler may drop the last reference to the form: it goes when the dispatch is over.
  const auto keep_alive = weak_from_this().lock();
  // The catch is inside the loop body, so one failing handler does not keep the later listeners
  // from being called.
  listeners_.Raise([&](const host::FormEvents& events) {
    const std::function<void()>& handler = pick(events);
    if (!handler) return;
    // An exception must not cross the toolkit's event dispatch; the host drops it too.
    try {
      handler();
    } catch (const std::exception& error) {
      HandlerFailed(error.what());
    } catch (...) {
      HandlerFailed("an exception that is not a std::exception");
    }
  });
}

void WindowForm::RaiseLoad() {
  // Set before the handlers run, so a size change made inside a Load handler is already reported
  // as a Resize.
  loaded_ = true;
  Raise([](const host::FormEvents& events) -> const std::function<void()>& { return events.load; });
  // Reset after the handlers, so that a Resize raised during Load does not swallow the one due
  // afterwards, even at the same size.
  reported_state_ = -1;  // the Resize that every shown form gets follows
}

void WindowForm::RaiseResizeIfChanged(int width, int height, int state) {
  if (!loaded_ ||
      (width == reported_width_ && height == reported_height_ && state == reported_state_)) {
    return;
  }
  // Recorded before the handlers run: a nested call with the same values returns at once, while a
  // handler that changes the size from 300 to 400 gets a second, nested Resize.
  reported_width_ = width;
  reported_height_ = height;
  reported_state_ = state;
  Raise(
      [](const host::FormEvents& events) -> const std::function<void()>& { return events.resize; });
}

// Takes the form as loaded without raising Load. The given size and state count as reported, so
// the next Resize comes only when one of them differs, unlike after RaiseLoad().
void WindowForm::MarkLoaded(int width, int height, int state) {
  loaded_ = true;
  reported_width_ = width;
  reported_height_ = height;
  reported_state_ = state;
}

}  // namespace morphel::engine
