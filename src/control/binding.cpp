#include "morphel/control/binding.h"

#include "morphel/control/morphel.h"

namespace morphel::control {

void Binding::UserControl_Resize() {
  component_.UserControl_Resize();
}
void Binding::UserControl_Terminate() {
  component_.UserControl_Terminate();
}
void Binding::MyParent_Load() {
  component_.MyParent_Load();
}
void Binding::MyParent_Resize() {
  component_.MyParent_Resize();
}
void Binding::MyParentMDI_Load() {
  component_.MyParentMDI_Load();
}
void Binding::MyParentMDI_Resize() {
  component_.MyParentMDI_Resize();
}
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
