// Placeholder implementation so that the published headers link while the runtime is written.
#include "morphel/sim/runtime.h"
#include "runtime_core.h"

namespace morphel::sim {

// The control keeps nothing but its name; the class name and options passed to AddControl are not
// stored.
struct SimControl::Impl {
  std::string name;
};
// Shared pointers in the order of the AddControl calls; the form keeps its controls alive even
// when the caller drops the returned pointer.
struct SimForm::Impl {
  std::string name;
  std::vector<SimControlPtr> controls;
};

SimControl::SimControl(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SimControl::~SimControl() = default;
host::Result<host::Variant> SimControl::Get(std::string_view, host::Args) {
  return host::Fail(438);
}
host::Status SimControl::Set(std::string_view, const host::Variant&, host::Args) {
  return host::Fail(438);
}
host::Result<host::Variant> SimControl::Call(std::string_view, host::Args) {
  return host::Fail(438);
}
host::ObjectKind SimControl::Kind() const {
  return host::ObjectKind::Other;
}
std::string_view SimControl::ClassName() const {
  return "Control";
}
const std::string& SimControl::name() const {
  return impl_->name;
}
// No index for any control, so one is never reported as an array element.
std::optional<int> SimControl::index() const {
  return {};
}
std::string SimControl::DisplayName() const {
  return impl_->name;
}
std::shared_ptr<SimForm> SimControl::form() const {
  return {};
}
std::shared_ptr<SimControl> SimControl::container() const {
  return {};
}
int SimControl::tab() const {
  return -1;
}
std::optional<host::Variant> SimControl::Peek(std::string_view, host::Args) {
  return {};
}
host::Status SimControl::Poke(std::string_view, const host::Variant&) {
  return host::Fail(438);
}
std::shared_ptr<SimFont> SimControl::font() const {
  return {};
}
// The four scale conversions are identities on both axes: 120 gives 120 either way, so a round
// trip returns its input exactly.
float SimControl::ToScaleX(float t) const {
  return t;
}
float SimControl::ToScaleY(float t) const {
  return t;
}
float SimControl::FromScaleX(float t) const {
  return t;
}
float SimControl::FromScaleY(float t) const {
  return t;
}
// The object is not kept: the parameter's reference is released when the call ends, so the caller
// must hold its own.
void SimControl::SetInner(host::ObjectPtr) {}
// Null for every control, so a caller must test the pointer before using it.
SimSite* SimControl::site() {
  return nullptr;
}
// The hook is dropped and never runs, whatever happens to the control's size.
void SimControl::SetResizeHook(std::function<void()>) {}

SimForm::SimForm(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SimForm::~SimForm() = default;
host::Result<host::Variant> SimForm::Get(std::string_view, host::Args) {
  return host::Fail(438);
}
host::Status SimForm::Set(std::string_view, const host::Variant&, host::Args) {
  return host::Fail(438);
}
host::Result<host::Variant> SimForm::Call(std::string_view, host::Args) {
  return host::Fail(438);
}
host::ObjectKind SimForm::Kind() const {
  return host::ObjectKind::Form;
}
std::string_view SimForm::ClassName() const {
  return "Form";
}
// Empty even after AddControl; the added controls are reachable through SimControls alone.
std::vector<host::ObjectPtr> SimForm::Controls() {
  return {};
}
// The handlers are discarded and the default subscription stands for nothing, which is why
// subscriber_count stays 0 and Load and Show raise no event.
host::Subscription SimForm::Subscribe(host::FormEvents) {
  return {};
}
const std::string& SimForm::name() const {
  return impl_->name;
}
bool SimForm::mdi() const {
  return false;
}
// Never returns null. The name is copied because the view may not outlive the call, and it is not
// checked for duplicates: adding "A" twice leaves two controls named "A" in the list.
SimControlPtr SimForm::AddControl(std::string_view, std::string_view name, ControlOptions) {
  auto impl = std::make_unique<SimControl::Impl>();
  impl->name = std::string(name);
  auto c = std::make_shared<SimControl>(std::move(impl));
  impl_->controls.push_back(c);
  return c;
}
// Leaves the list as it is, so false holds even for a control that AddControl returned.
bool SimForm::RemoveControl(const SimControlPtr&) {
  return false;
}
// Null for every name, including names that were added.
SimControlPtr SimForm::FindControl(std::string_view, std::optional<int>) const {
  return {};
}
// Returns a copy, so a caller can go on iterating while AddControl grows the form's own list.
std::vector<SimControlPtr> SimForm::SimControls() const {
  return impl_->controls;
}
void SimForm::Load() {}
void SimForm::Show() {}
// Reports success without changing a size or running a resize hook.
host::Status SimForm::UserResize(float, float) {
  return {};
}
host::Status SimForm::UserMove(float, float) {
  return {};
}
std::optional<host::Variant> SimForm::Peek(std::string_view, host::Args) {
  return {};
}
std::shared_ptr<SimFont> SimForm::font() const {
  return {};
}
FrameInsets SimForm::frame() const {
  return {};
}
std::size_t SimForm::subscriber_count() const {
  return 0;
}
float SimForm::ToScaleX(float t) const {
  return t;
}
float SimForm::ToScaleY(float t) const {
  return t;
}
float SimForm::FromScaleX(float t) const {
  return t;
}
float SimForm::FromScaleY(float t) const {
  return t;
}

// The weak pointer keeps the site from prolonging its control's life; the shared core keeps the
// run mode readable even after the Runtime is gone.
SimSite::SimSite(std::weak_ptr<SimControl> control, std::shared_ptr<RuntimeCore> core)
    : control_(std::move(control)), core_(std::move(core)) {}
// Fixed, whatever was set: after SetWidth(1000) succeeds, Width still gives 480.
host::Result<float> SimSite::Width() {
  return 480.0f;
}
host::Result<float> SimSite::Height() {
  return 480.0f;
}
host::Status SimSite::SetWidth(float) {
  return {};
}
host::Status SimSite::SetHeight(float) {
  return {};
}
host::Result<host::ObjectPtr> SimSite::Parent() {
  return host::Fail(91);
}
// Read from the shared core on each call, so Runtime::SetUserMode takes effect here at once.
host::Result<bool> SimSite::UserMode() {
  return core_->user_mode;
}
void SimSite::PropertyChanged(std::string_view) {}

host::Result<host::Variant> SimFont::Get(std::string_view, host::Args) {
  return host::Fail(438);
}
host::Status SimFont::Set(std::string_view, const host::Variant&, host::Args) {
  return host::Fail(438);
}
host::Result<host::Variant> SimFont::Call(std::string_view, host::Args) {
  return host::Fail(438);
}
// Copies the spec and does not call Changed.
void SimFont::Assign(const FontSpec& spec) {
  spec_ = spec;
}
void SimFont::Changed() {}

host::Result<host::Variant> SimPicture::Get(std::string_view, host::Args) {
  return host::Fail(438);
}
host::Status SimPicture::Set(std::string_view, const host::Variant&, host::Args) {
  return host::Fail(438);
}
host::Result<host::Variant> SimPicture::Call(std::string_view, host::Args) {
  return host::Fail(438);
}

// One for every mode and axis, with no failure. units.cpp defines the same signature, so a program
// can link only one of the two.
host::Result<double> TwipsPerUnit(int, Axis, const SimScreen&) {
  return 1.0;
}

Runtime::Runtime(ScreenSpec screen) : core_(std::make_shared<RuntimeCore>(screen)) {}
Runtime::~Runtime() = default;
SimScreen& Runtime::screen() {
  return core_->screen;
}
Journal& Runtime::journal() {
  return core_->journal;
}
ScriptedDialogs& Runtime::dialogs() {
  return core_->dialogs;
}
void Runtime::SetUserMode(bool run_mode) {
  core_->user_mode = run_mode;
}
bool Runtime::UserMode() const {
  return core_->user_mode;
}
// Only the name is taken from the spec. The runtime holds a reference too, so the form lives at
// least as long as the runtime.
SimFormPtr Runtime::CreateForm(FormSpec spec) {
  auto impl = std::make_unique<SimForm::Impl>();
  impl->name = spec.name;
  auto f = std::make_shared<SimForm>(std::move(impl));
  forms_.push_back(f);
  return f;
}
// A reference to the live list: a later CreateForm may reallocate it and invalidate iterators.
const std::vector<SimFormPtr>& Runtime::forms() const {
  return forms_;
}
void Runtime::RegisterKind(KindSpec) {}
bool Runtime::HasKind(std::string_view) const {
  return false;
}
// Post-increment gives each picture its own handle: if the counter is at 5, this one gets 5 and
// the next 6.
std::shared_ptr<SimPicture> Runtime::LoadPicture(float w, float h) {
  return std::make_shared<SimPicture>(core_->next_picture_handle++, w, h);
}

}  // namespace morphel::sim
