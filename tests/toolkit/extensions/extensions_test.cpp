/*
 * Exercises the small helpers that extend sequences, lists, transforms and canvas groups. The
 * sequence helpers run on plain vectors with lambdas as keys and predicates. The parent walks and
 * panel fades need a device, whose runtime owns the objects and whose frames move the fades. A
 * fade is first made and then started, and the last test tells these two steps apart.
 */
#include "toolkit/extensions/extensions.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "toolkit/corbel.h"
#include "toolkit/extensions/canvas_group_extensions.h"
#include "toolkit/extensions/list_extensions.h"
#include "toolkit/extensions/transform_extensions.h"
#include "toolkit/toolkit_device.h"

namespace {

using CorbelEngine::Extensions::ArrayExtensions;
using CorbelEngine::Extensions::CanvasGroupExtensions;
using CorbelEngine::Extensions::Extensions;
using CorbelEngine::Extensions::ListExtensions;
using CorbelEngine::Extensions::TransformExtensions;

struct Person {
  std::string first;
  std::string surname;
};

TEST(ExtensionsTest, DistinctByKeepsTheFirstOfEachKeyOnEveryWalk) {
  const std::vector<Person> people = {{"Ada", "Byron"}, {"Alan", "Turing"}, {"Annabella", "Byron"}, {"Joan", "Clarke"}};
  const auto distinct = Extensions::DistinctBy(people, [](const Person& p) { return p.surname; });
  // The second walk must start with no keys remembered. If the keys seen were kept between walks,
  // it would find every surname used and yield nothing.
  for (int walk = 0; walk < 2; ++walk) {
    std::vector<std::string> firsts;
    // Annabella is left out because Ada already took the key "Byron".
    for (const Person& person : distinct) firsts.push_back(person.first);
    EXPECT_EQ(firsts, (std::vector<std::string>{"Ada", "Alan", "Joan"}));
  }
}

TEST(ExtensionsTest, SmallHelpers) {
  EXPECT_TRUE(Extensions::ToBool(-3));
  EXPECT_FALSE(Extensions::ToBool(0));
  // Not wraps the predicate and inverts its answer: 1 > 2 is false, so the wrapped call gives
  // true.
  EXPECT_TRUE(Extensions::Not([](int v) { return v > 2; })(1));
  EXPECT_EQ(Extensions::Alphabet().size(), 26U);
  const std::vector<int> values = {1, 2, 3, 4};
  EXPECT_EQ(ListExtensions::Where(values, [](int v) { return v % 2 == 0; }), (std::vector<int>{2, 4}));
  EXPECT_TRUE(ListExtensions::TrueForAny(values, [](int v) { return v == 3; }));
  EXPECT_EQ(ArrayExtensions::Select(values, [](int v) { return std::to_string(v); }).back(), "4");
  const std::vector<std::string> names = {"a", "b"};
  // No element matches here, and the call still returns a value instead of failing.
  EXPECT_EQ(ArrayExtensions::First(names, [](const std::string& n) { return n == "z"; }), "");
}

TEST(ExtensionsTest, ShuffleKeepsTheElementsAndReachesEveryOrder) {
  toolkit_testing::ToolkitDevice device;
  // An empty list has no index to draw, so it is the edge case for the random pick.
  std::vector<int> empty;
  EXPECT_TRUE(ListExtensions::Shuffle(empty).empty());
  std::set<std::vector<int>> orders;
  // Three elements have 6 orders. If they are equally likely, the chance that 200 rounds miss one
  // is far below one in a trillion, so a failure points to a biased shuffle.
  for (int round = 0; round < 200; ++round) {
    std::vector<int> list = {1, 2, 3};
    orders.insert(ListExtensions::Shuffle(list));
  }
  EXPECT_EQ(orders.size(), 6U);
}

TEST(ExtensionsTest, ParentWalksStartAboveTheNode) {
  toolkit_testing::ToolkitDevice device;
  engine::GameObject& root = device.runtime().CreateObject("Root");
  engine::GameObject& child = device.runtime().CreateObject("Child", &root);
  const auto named = [](std::string name) { return [name](const engine::GameObject& o) { return o.Name() == name; }; };
  // The root has no parent, so the walk visits nothing: "any" is false even for its own name, and
  // "all" is true even for a name that nobody has.
  EXPECT_FALSE(TransformExtensions::TrueForAnyParent(root, named("Root")));
  EXPECT_TRUE(TransformExtensions::TrueForAllParent(root, named("Nobody")));
  EXPECT_TRUE(TransformExtensions::TrueForAnyParent(child, named("Root")));
  EXPECT_FALSE(TransformExtensions::TrueForAnyParent(child, named("Child")));
}

TEST(ExtensionsTest, PanelFadesSetTheStartAtOnceAndHideAtTheEnd) {
  toolkit_testing::ToolkitDevice device;
  engine::GameObject& panel = device.runtime().CreateObject("Panel");
  auto& group = panel.AddComponent<engine::ui::CanvasGroup>();
  // The fade is made but not started, so 1.5 seconds of frames leave the alpha at 1 and the panel
  // active.
  auto unstarted = CanvasGroupExtensions::DOFadeOut(group, 1);
  device.Run(1.5, 0.1);
  EXPECT_FLOAT_EQ(group.Alpha(), 1);
  EXPECT_TRUE(panel.ActiveSelf());

  // The returned handle is dropped at once, and the fade still runs to its end.
  CanvasGroupExtensions::DOFadeOut(group, 1)->Start();
  device.Run(0.5, 0.1);
  EXPECT_NEAR(group.Alpha(), 0.5f, 1e-4f);
  // Together with the first 0.5 seconds this makes 1.1, one frame more than the fade lasts, which
  // leaves room for the step that hides the panel.
  device.Run(0.6, 0.1);
  EXPECT_FLOAT_EQ(group.Alpha(), 0);
  EXPECT_FALSE(panel.ActiveSelf());

  // Making the fade-in is enough to activate the panel, before any Start; the alpha is still 0
  // because no frame has run.
  CanvasGroupExtensions::DOFadeIn(group, 1);
  EXPECT_TRUE(panel.ActiveSelf());
  EXPECT_FLOAT_EQ(group.Alpha(), 0);
}

}  // namespace
