// The instance on its form: its fixed size, the binding to the parent form, and the methods that
// hand work to the layout engine.

#include "morphel/control/morphel.h"
#include "morphel/engine/capture.h"
#include "morphel/engine/resize_pass.h"
#include "morphel/engine/save_restore.h"
#include "morphel/host/errors.h"
#include "morphel/host/step.h"

namespace morphel::control {
namespace {

// The form interface of an object handed in by the application: 91 when there is none, 13 when
// it is neither a Form nor an MDIForm.
host::Form& TakeAsForm(const host::ObjectPtr& object, std::string_view source) {
  if (!object) throw host::HostError(host::kObjectNotSet, source);
  host::Form* form = object->AsForm();
  if (form == nullptr) throw host::HostError(host::kTypeMismatch, source);
  return *form;
}

}  // namespace

void Morphel::SnapToSquare() {
  // Setting the size raises this again from inside the host; the outer call finishes the job.
  if (snapping_) return;
  snapping_ = true;
  host::Step([&] { return env_.site->SetWidth(kSquareTwips); });
  host::Step([&] { return env_.site->SetHeight(kSquareTwips); });
  snapping_ = false;
}

void Morphel::Unbind() {
  parent_events_.Release();
  MyParent_.reset();
  MyParentMDI_.reset();
}

void Morphel::BindParent() {
  // A second read of stored properties binds afresh rather than twice.
  Unbind();
  auto parent = env_.site->Parent();
  if (!parent || !*parent) return;
  const host::ObjectPtr& object = *parent;
  host::Form* form = object->AsForm();
  if (form == nullptr) return;
  if (object->IsMDIForm()) {
    MyParentMDI_ = object;
    parent_events_ = form->Subscribe({.load = [this] { HandleLoad(MyParentMDI_.lock()); },
                                      .resize = [this] { HandleResize(MyParentMDI_.lock()); }});
  } else if (object->IsForm()) {
    MyParent_ = object;
    parent_events_ = form->Subscribe({.load = [this] { HandleLoad(MyParent_.lock()); },
                                      .resize = [this] { HandleResize(MyParent_.lock()); }});
  }
}

void Morphel::SaveForm(const host::ObjectPtr& form_object, bool save_persistent,
                       std::string_view application_name) {
  host::Form& form = TakeAsForm(form_object, "Morphel::SaveForm");
  engine::SaveLayout(*module_, form, save_persistent, application_name, Settings());
}

void Morphel::RestoreForm(const host::ObjectPtr& form_object, bool restore_from_persistent,
                          std::string_view application_name) {
  // Recorded before anything can fail, so that the first Resize after the next Load repeats it.
  state_.RestoreRequested = true;
  state_.RestorePersistent = restore_from_persistent;
  state_.RestoreApplicationName = std::string(application_name);
  host::Form& form = TakeAsForm(form_object, "Morphel::RestoreForm");
  engine::RestoreLayout(*module_, form, restore_from_persistent, application_name, Settings());
}

void Morphel::ResizeControls() {
  const engine::EngineSettings settings{.ResizeFonts = properties_.ResizeFonts,
                                        .ResizeFormBackground = properties_.ResizeFormBackground,
                                        .HideControlsOnResize = properties_.HideControlsOnResize,
                                        .FormScaleWidthDT = properties_.FormScaleWidthDT,
                                        .FormScaleHeightDT = properties_.FormScaleHeightDT,
                                        .FormWidthDT = properties_.FormWidthDT,
                                        .FormHeightDT = properties_.FormHeightDT};

  constexpr std::string_view kSource = "Morphel::ResizeControls";
  const host::ObjectPtr parent = host::ValueOrThrow(env_.site->Parent(), kSource);
  const host::ObjectPtr bound = ((parent && parent->IsMDIForm()) ? MyParentMDI_ : MyParent_).lock();
  // An instance that was never bound has no form to resize: say so rather than do nothing.
  host::Form& form = TakeAsForm(bound, kSource);
  engine::ResizePass(*module_, form, settings);
}

void Morphel::Reset() {
  // Only a Form parent: on an MDIForm there is nothing to capture afresh.
  const host::ObjectPtr parent = MyParent_.lock();
  if (!parent) return;
  if (host::Form* form = parent->AsForm()) engine::CaptureNewControls(*module_, *form);
}

void Morphel::About() {
  host::ValueOrThrow(env_.dialogs->ShowAbout(product_name_, Version()), "Morphel::About");
}

}  // namespace morphel::control
