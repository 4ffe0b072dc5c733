/*
 * Passes host events on to the component and gives read access to its bound parents, run state and
 * product name; the work and the data stay in the component.
 */
#include "morphel/control/binding.h"

#include "morphel/control/morphel.h"

namespace morphel::control {

void Binding::UserControl_Resize() {
  component_.SnapToSquare();
}
void Binding::UserControl_Terminate() {
  component_.Unbind();
}
void Binding::MyParent_Load() {
  component_.HandleLoad(component_.MyParent_.lock());
}
void Binding::MyParent_Resize() {
  component_.HandleResize(component_.MyParent_.lock());
}
void Binding::MyParentMDI_Load() {
  component_.HandleLoad(component_.MyParentMDI_.lock());
}
void Binding::MyParentMDI_Resize() {
  component_.HandleResize(component_.MyParentMDI_.lock());
}
// Null when no Form is bound or the bound one is gone, since the component holds it weakly.
host::ObjectPtr Binding::MyParent() const {
  return component_.MyParent_.lock();
}
host::ObjectPtr Binding::MyParentMDI() const {
  return component_.MyParentMDI_.lock();
}
const RunState& Binding::State() const {
  return component_.state_;
}
const std::string& Binding::ProductName() const {
  return component_.product_name_;
}

}  // namespace morphel::control
