// Who keeps whom alive: the form owns the control that carries the component, the component only
// watches its form. Dropping the application's last handle of a form frees the form, its
// controls and the component with them, and nothing is left reaching a freed form.

#include <gtest/gtest.h>

#include "morphel/control/morphel.h"
#include "morphel/host/errors.h"
#include "morphel/sim/runtime.h"

namespace morphel {
namespace {

struct Placed {
  std::weak_ptr<sim::Form> form;
  std::weak_ptr<control::Morphel> component;
  std::weak_ptr<sim::Control> extender;
};

// A bound component on a new form of `runtime`; the caller keeps only what it asks for.
std::shared_ptr<control::Morphel> Place(sim::Runtime& runtime, const sim::FormPtr& form,
                                        engine::Module& module) {
  auto extender = form->AddControl(sim::kMorphelClass, "Morphel1");
  auto component = std::make_shared<control::Morphel>(control::Environment{
      extender->site(), &runtime.screen(), &runtime.dialogs(), nullptr, &module, "Morphel"});
  extender->SetInner(component);
  host::MemoryPropertyBag bag;
  component->InitProperties();
  component->WriteProperties(bag);
  component->ReadProperties(bag);
  return component;
}

TEST(ControlOwnership, TheFormKeepsItsComponentAndDroppingTheFormFreesBoth) {
  sim::Runtime runtime;
  engine::Module module;
  Placed placed;
  int passes = 0;
  host::Subscription counting;
  {
    auto form = runtime.CreateForm({});
    auto component = Place(runtime, form, module);
    counting = component->OnResizeComplete([&] { ++passes; });
    placed = {form, component, form->FindControl("Morphel1")};
    form->Show();
    component.reset();
    // The application let go of the component: the form still drives it.
    ASSERT_FALSE(placed.component.expired());
    ASSERT_TRUE(form->UserResize(9000, 7000));
    EXPECT_EQ(passes, 2);
  }
  // The application let go of the form too: nothing holds any of the three.
  EXPECT_TRUE(placed.form.expired());
  EXPECT_TRUE(placed.extender.expired());
  EXPECT_TRUE(placed.component.expired());
  EXPECT_TRUE(runtime.forms().empty());
  // The handle of a freed component's event is released safely.
  counting.Release();
}

TEST(ControlOwnership, AComponentThatOutlivesItsFormIsUnboundAndSaysSo) {
  sim::Runtime runtime;
  engine::Module module;
  std::shared_ptr<control::Morphel> component;
  {
    auto form = runtime.CreateForm({});
    component = Place(runtime, form, module);
    ASSERT_NE(control::Binding(*component).MyParent(), nullptr);
  }
  EXPECT_EQ(control::Binding(*component).MyParent(), nullptr);
  try {
    component->ResizeControls();
    ADD_FAILURE() << "a component without a form resized something";
  } catch (const host::HostError& error) {
    EXPECT_EQ(error.number(), host::kObjectNotSet);
  }
  // Nothing else is lost: the properties it read are still there.
  EXPECT_EQ(component->ScreenWidthDT(), 1024);
  EXPECT_NO_THROW(component->Reset());
}

}  // namespace
}  // namespace morphel
