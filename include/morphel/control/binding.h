#pragma once
// The host's side of the component: what its container calls when it sizes or unloads the user
// control, the parent form's event handlers, and the run-time state behind them. Runtimes and
// adapters use it; an application needs only the component's properties, methods and events.

#include <string>

#include "morphel/export.h"
#include "morphel/host/object.h"

namespace morphel::control {

class Morphel;

// The side of the square the component keeps on its form, in twips, whatever it is sized to.
inline constexpr float kSquareTwips = 480;

// Run-time state of one instance (all False or empty when it is created).
struct RunState {
  bool LoadInProgress = false;
  bool FirstResizePending = false;
  bool RestoreRequested = false;
  bool RestorePersistent = false;
  std::string RestoreApplicationName;
};

// A view of one component; it does not keep the component alive.
class MORPHEL_EXPORT Binding {
 public:
  explicit Binding(Morphel& component) : component_(component) {}

  // The container sized the extender: the component keeps its kSquareTwips square.
  void UserControl_Resize();
  // The container unloads the component: it lets go of its parent form and its events.
  void UserControl_Terminate();

  // The parent form's Load and Resize handlers; the binding made by ReadProperties calls them.
  void MyParent_Load();
  void MyParent_Resize();
  void MyParentMDI_Load();
  void MyParentMDI_Resize();

  // The bound parent: at most one of the two is set; null once the form is gone.
  host::ObjectPtr MyParent() const;
  host::ObjectPtr MyParentMDI() const;
  const RunState& State() const;
  // The title of the component's message boxes.
  const std::string& ProductName() const;

 private:
  Morphel& component_;
};

}  // namespace morphel::control
