// The control tree over a fake toolkit: which widgets are controls, in what order, and when the
// kept list is taken again.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "morphel/engine/control_tree.h"

namespace morphel::engine {
namespace {

// A widget of the fake toolkit: its children (or pages), whether it is a control, holds
// controls, or is a page its container lays out (not a control, but holding some).
struct Node {
  explicit Node(std::string of, bool is_control = true, bool holds_controls = false,
                std::vector<Node*> held = {})
      : name(std::move(of)),
        control(is_control),
        holds(holds_controls),
        children(std::move(held)) {}
  std::string name;
  bool control;
  bool holds;
  std::vector<Node*> children;
  // Read only by StillControls. IsControl does not look at it, so a node with this cleared makes a
  // kept list stale but is still listed by the walk that follows.
  bool alive = true;
};

class NodePort final : public ControlPort {
 public:
  explicit NodePort(Node* of) : node(of) {}
  host::Result<std::string> Name() override { return node->name; }
  host::Result<std::int32_t> Index() override { return host::Fail(host::kNotAnArray); }
  ControlKind LayoutKind() const override { return ControlKind::Other; }
  host::Result<bool> AutoSize() override { return false; }
  host::Result<std::string> Tag() override { return std::string(); }
  host::Result<bool> Visible() override { return true; }
  host::Status SetVisible(bool) override { return {}; }
  host::Result<double> Geometry(Coordinate) override { return 0.0; }
  std::optional<double> UnitTwips() override { return std::nullopt; }
  std::shared_ptr<FormPort> ParentForm() override { return nullptr; }
  void Place(const Plan&) override {}
  Node* node;
};

class FakeToolkit final : public ControlTree::Toolkit {
 public:
  explicit FakeToolkit(bool stacks) : stacks_(stacks) {}
  bool List(Widget container, int, std::vector<Widget>& out) override {
    ++lists;
    for (Node* child : static_cast<Node*>(container)->children) out.push_back(child);
    return stacks_;
  }
  bool IsControl(Widget widget) override { return static_cast<Node*>(widget)->control; }
  Met Meet(Widget control) override {
    auto* node = static_cast<Node*>(control);
    // operator[] adds an empty entry at the first meeting, which the next line fills. Later
    // meetings return that same port and number, so siblings can be put back in the order first
    // met after a restack.
    auto& known = ports_[node];
    if (!known.port) known = {std::make_shared<NodePort>(node), next_++, node->holds};
    return known;
  }
  bool HoldsControls(Widget widget) override { return static_cast<Node*>(widget)->holds; }
  // One port whose node is gone or has stopped being a control is enough to refuse the list. An
  // added widget is not noticed here, as only ports already in the list are asked about.
  bool StillControls(const ControlTree::Ports& ports) override {
    for (const auto& port : ports) {
      const Node* node = static_cast<const NodePort&>(*port).node;
      if (!node->alive || !node->control) return false;
    }
    return true;
  }
  int lists = 0;

 private:
  bool stacks_;
  std::uint64_t next_ = 0;
  std::map<Node*, Met> ports_;
};

std::string Names(const ControlTree::Ports& ports) {
  std::string names;
  for (const auto& port : ports) {
    names += (names.empty() ? "" : " ") + static_cast<NodePort&>(*port).node->name;
  }
  return names;
}

TEST(ControlTree, ContainersComeBeforeWhatTheyHoldSiblingsInTheOrderFirstMet) {
  Node a{"a"}, b{"b"}, inner{"inner"}, frame{"frame", true, true, {&inner}};
  Node part{"part", false}, page_child{"pc"}, page{"page", false, true, {&page_child}};
  Node client{"client", true, true, {&a, &frame, &part, &b}};
  {
    FakeToolkit stacking(true);
    ControlTree tree;
    EXPECT_EQ(Names(tree.Of(stacking, &client, 1)), "a frame inner b") << "a part is left out";
    // The change count stays 1 here, so the new order has to be found from the widgets themselves.
    // The numbers of the first walk still hold: a was met before frame and frame before b, which
    // keeps the result the same.
    client.children = {&b, &frame, &a, &part};  // raised and lowered
    bool walked = false;
    EXPECT_EQ(Names(tree.Of(stacking, &client, 1, &walked)), "a frame inner b");
    EXPECT_TRUE(walked) << "a new stacking order is a change";
  }
  // The page itself is no control, so pc takes its place between b and a. A new toolkit and tree
  // are used so that no number from the stacking half carries over.
  client.children = {&b, &page, &a};
  FakeToolkit pages(false);
  ControlTree tree;
  EXPECT_EQ(Names(tree.Of(pages, &client, 1)), "b pc a") << "the toolkit's order; inside pages";
}

// A client holding a, a part that is no control, and a frame holding inner; b is spare.
struct Design {
  // Declared before the containers below, whose initializers take the addresses of these members.
  // A copied Design would still point into the one it was copied from, so each case builds its
  // own.
  Node a{"a"}, b{"b"}, part{"part", false}, inner{"inner"};
  Node frame{"frame", true, true, {&inner}};
  Node client{"client", true, true, {&a, &part, &frame}};
};

TEST(ControlTree, TheKeptListIsTakenWhileNothingItCameFromChanged) {
  struct Case {
    const char* what;
    void (*change)(Design& d);
    bool same_changes;
    bool walks;
    std::string expected;
  };
  // The last case clears only `alive`, so the new walk still lists a; what it checks is that
  // StillControls can force a walk while the children and the count are unchanged.
  const Case cases[] = {
      {"nothing", [](Design&) {}, true, false, "a frame inner"},
      {"the toolkit counted a change", [](Design&) {}, false, true, "a frame inner"},
      {"a widget added", [](Design& d) { d.client.children.push_back(&d.b); }, true, true,
       "a frame inner b"},
      {"a widget added inside a container", [](Design& d) { d.frame.children.push_back(&d.b); },
       true, true, "a frame inner b"},
      {"a widget removed", [](Design& d) { d.client.children.erase(d.client.children.begin()); },
       true, true, "frame inner"},
      {"a part became a control", [](Design& d) { d.part.control = true; }, true, true,
       "a frame inner part"},
      {"a control gone", [](Design& d) { d.a.alive = false; }, true, true, "a frame inner"},
  };
  for (const Case& c : cases) {
    Design d;
    FakeToolkit toolkit(true);
    ControlTree tree;
    // Taken by value, so that it keeps the first ports whatever the second call does to the tree's
    // list.
    const auto first = tree.Of(toolkit, &d.client, 1);
    c.change(d);
    bool walked = false;
    const auto& again = tree.Of(toolkit, &d.client, c.same_changes ? 1 : 2, &walked);
    EXPECT_EQ(walked, c.walks) << c.what;
    EXPECT_EQ(Names(again), c.expected) << c.what;
    if (!c.walks) {
      EXPECT_EQ(again, first) << c.what << ": the same ports";
    }
  }
  Design d;
  FakeToolkit toolkit(true);
  ControlTree tree;
  (void)tree.Of(toolkit, &d.client, 1);
  // The count is the same 1 as before; only the widget asked about differs, so a list kept for
  // client must not answer for frame.
  bool walked = false;
  EXPECT_EQ(Names(tree.Of(toolkit, &d.frame, 1, &walked)), "inner");
  EXPECT_TRUE(walked) << "another client";
}

}  // namespace
}  // namespace morphel::engine
