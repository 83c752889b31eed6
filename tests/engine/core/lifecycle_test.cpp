/*
 * Checks the order of component callbacks and the lifetime of objects, scenes and runtimes.
 * Recorder components write "label:step" entries into the one journal that the fixture owns, and
 * most tests compare that journal with an exact list after activating, stepping or destroying
 * something. Steps that the setup itself causes are either kept from happening or cleared before
 * the part under test. Handles and name lookups then show whether an object is gone, and Step
 * marks the frame boundary at which deferred work is done.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "support/test_device.h"

namespace {

using engine::Component;
using engine::GameObject;

// Records every lifecycle step it sees into a shared journal.
class Recorder : public Component {
 public:
  static constexpr std::string_view kTypeName = "Recorder";
  static void Describe(engine::TypeBuilder<Recorder>& type) {
    type.Field("label", &Recorder::label).Handler("Ping", &Recorder::Ping).Handler("Say", &Recorder::Say);
  }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void FixedUpdate() override { Note("fixed"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void Ping() { Note("ping"); }
  void Say(std::string text) { Note("say " + text); }
  void Note(const std::string& step) {
    // The journal stays null until the fixture attaches one, so a callback that runs inside
    // AddComponent is dropped here instead of writing through a null pointer.
    if (journal != nullptr) journal->push_back(label + ":" + step);
  }
  std::string label = "r";
  std::vector<std::string>* journal = nullptr;
};

// Destroys its own object from inside Update and then writes to itself, which works only while
// destruction leaves the memory in place until the frame is over.
class SelfDestroyer : public Component {
 public:
  static constexpr std::string_view kTypeName = "SelfDestroyer";
  static void Describe(engine::TypeBuilder<SelfDestroyer>&) {}
  void Update() override {
    GetRuntime().DestroyImmediate(Owner());
    ++updates;  // still valid memory: freed at the end of the frame
  }
  int updates = 0;
};

// Holds the three kinds of value that the clone test tells apart: a handle meant to point into the
// cloned tree, a handle meant to point out of it, and a plain number.
class Pointer : public Component {
 public:
  static constexpr std::string_view kTypeName = "Pointer";
  static void Describe(engine::TypeBuilder<Pointer>& type) {
    type.Field("inside", &Pointer::inside).Field("outside", &Pointer::outside).Field("count", &Pointer::count);
  }
  engine::Handle<GameObject> inside;
  engine::Handle<Recorder> outside;
  int count = 0;
};

class LifecycleTest : public ::testing::Test {
 protected:
  // Label and journal are set after AddComponent returns. A test that wants to see "awake" and
  // "enable" must therefore add the recorder to an object that is inactive at that moment.
  Recorder& Add(GameObject& object, const std::string& label) {
    auto& recorder = object.AddComponent<Recorder>();
    recorder.label = label;
    recorder.journal = &journal;
    return recorder;
  }
  std::vector<std::string> journal;  // outlives the device, whose teardown still writes to it
  testing_support::TestDevice device;
  // Refers into device, so it must stay declared after it.
  engine::Runtime& runtime = device.runtime();
};

TEST_F(LifecycleTest, StepsRunInOrderAndStartPrecedesFirstUpdate) {
  GameObject& object = runtime.CreateObject("a");
  // Being inactive holds Awake back until the journal is attached; the later SetActive(true) then
  // records it.
  object.SetActive(false);
  Add(object, "r");
  object.SetActive(true);  // Awake and OnEnable run at once, Start waits for the frame
  EXPECT_EQ(journal, (std::vector<std::string>{"r:awake", "r:enable"}));
  journal.clear();
  device.Step(0.025);  // one fixed step of 0.02 fits
  EXPECT_EQ(journal, (std::vector<std::string>{"r:start", "r:fixed", "r:update", "r:late"}));
}

// A child's activity depends on its ancestors: the child is never switched off itself, yet it does
// not wake until the parent does. Sleeping again gives "disable" alone, since nothing is
// destroyed.
TEST_F(LifecycleTest, InactiveObjectsWakeWhenActivatedAndSleepWithTheirParent) {
  GameObject& parent = runtime.CreateObject("parent");
  parent.SetActive(false);
  GameObject& child = runtime.CreateObject("child", &parent);
  Add(child, "c");
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(child.ActiveInHierarchy());
  parent.SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"c:awake", "c:enable"}));
  journal.clear();
  parent.SetActive(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"c:disable"}));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndImmediateDoesNot) {
  GameObject& later = runtime.CreateObject("later");
  GameObject& now = runtime.CreateObject("now");
  Add(later, "l");
  Add(now, "n");
  engine::Handle<GameObject> laterHandle(&later);
  engine::Handle<GameObject> nowHandle(&now);
  // Drops whatever adding the recorders has logged, so that the list below holds only what the two
  // destroy calls cause.
  journal.clear();
  runtime.Destroy(later);
  runtime.DestroyImmediate(now);
  EXPECT_TRUE(laterHandle);
  EXPECT_FALSE(nowHandle);
  // There is no entry for "l" yet: a deferred Destroy does not even disable the object before the
  // frame runs.
  EXPECT_EQ(journal, (std::vector<std::string>{"n:disable", "n:destroy"}));
  device.Step();
  EXPECT_FALSE(laterHandle);
  // Only the last entry is compared, because the frame may log other steps of "l" before its
  // destruction.
  EXPECT_EQ(journal.back(), "l:destroy");
}

TEST_F(LifecycleTest, DestroyingAParentDestroysChildrenAndClearsTheirHandles) {
  GameObject& parent = runtime.CreateObject("parent");
  GameObject& child = runtime.CreateObject("child", &parent);
  auto& recorder = Add(child, "c");
  engine::Handle<Recorder> handle(&recorder);
  runtime.DestroyImmediate(parent);
  EXPECT_FALSE(handle);
  EXPECT_EQ(journal.back(), "c:destroy");
  // No frame has run since DestroyImmediate, so the child must leave the name lookup together with
  // its parent at once.
  EXPECT_EQ(runtime.FindObject("child"), nullptr);
}

TEST_F(LifecycleTest, AComponentDestroyingItsOwnObjectInUpdateIsSafe) {
  GameObject& object = runtime.CreateObject("doomed");
  object.AddComponent<SelfDestroyer>();
  device.Step();
  // A second frame would call into the destroyed component if it were still on the update list.
  device.Step();
  EXPECT_EQ(runtime.FindObject("doomed"), nullptr);
}

TEST_F(LifecycleTest, SiblingOrderAndPathsAndMessages) {
  GameObject& root = runtime.CreateObject("root");
  GameObject& a = runtime.CreateObject("a", &root);
  GameObject& b = runtime.CreateObject("b", &root);
  runtime.CreateObject("leaf", &b);
  // Creation order puts a at 0 and b at 1; moving b to the front swaps the two indices.
  b.SetAsFirstSibling();
  EXPECT_EQ(b.SiblingIndex(), 0);
  EXPECT_EQ(a.SiblingIndex(), 1);
  // Paths are relative to root and name one child per segment, so "b/leaf" resolves while "a/leaf"
  // gives null, leaf being a child of b.
  EXPECT_EQ(root.Find("b/leaf")->Name(), "leaf");
  EXPECT_EQ(root.Find("a/leaf"), nullptr);
  Add(a, "a");
  journal.clear();
  EXPECT_TRUE(a.SendMessage("Ping"));
  // The argument is built as std::string to match the parameter type of Say. SendMessage returns
  // true when a handler of that name took the message and false for a name without one.
  EXPECT_TRUE(a.SendMessage("Say", std::string("hi")));
  EXPECT_FALSE(a.SendMessage("Missing"));
  EXPECT_EQ(journal, (std::vector<std::string>{"a:ping", "a:say hi"}));
}

TEST_F(LifecycleTest, ObjectsSurviveASceneReplacementOnlyWhenKept) {
  GameObject& kept = runtime.CreateObject("kept");
  runtime.CreateObject("dropped");
  runtime.DontDestroyOnLoad(kept);
  std::string announced;
  // The lambda writes to announced by reference; announced is declared first and so outlives the
  // subscription.
  auto subscription = runtime.activeSceneChanged.Subscribe([&](engine::Scene& scene) { announced = scene.Name(); });
  runtime.ReplaceScenes("Next");
  // The announcement arrives inside ReplaceScenes, before the next frame; which objects are left
  // is looked up only after a Step.
  EXPECT_EQ(announced, "Next");
  device.Step();
  EXPECT_NE(runtime.FindObject("kept"), nullptr);
  EXPECT_EQ(runtime.FindObject("dropped"), nullptr);
  EXPECT_EQ(runtime.ActiveScene().Name(), "Next");
}

TEST_F(LifecycleTest, CloneCopiesFieldsAndRemapsReferencesInsideTheTree) {
  GameObject& elsewhere = runtime.CreateObject("elsewhere");
  auto& external = Add(elsewhere, "x");
  GameObject& original = runtime.CreateObject("original");
  GameObject& child = runtime.CreateObject("child", &original);
  auto& pointer = original.AddComponent<Pointer>();
  pointer.inside = &child;
  pointer.outside = &external;
  pointer.count = 7;

  GameObject& copy = runtime.Instantiate(original);
  auto* copied = copy.GetComponent<Pointer>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->count, 7);
  // The handle to the original's child now points at the copy's own child, while the handle to an
  // object outside the tree still points at the same recorder.
  EXPECT_EQ(copied->inside.Get(), copy.Find("child"));
  EXPECT_EQ(copied->outside.Get(), &external);
}

TEST(Runtimes, SideBySideShareNothing) {
  testing_support::TestDevice first(1);
  testing_support::TestDevice second(2);
  first.runtime().CreateObject("only-here");
  EXPECT_NE(first.runtime().FindObject("only-here"), nullptr);
  EXPECT_EQ(second.runtime().FindObject("only-here"), nullptr);
  struct Counter {
    int value = 0;
  };
  // Local gives each runtime its own instance per type, so the 5 written here leaves the second
  // runtime's Counter at its initial 0.
  first.runtime().Local<Counter>().value = 5;
  EXPECT_EQ(second.runtime().Local<Counter>().value, 0);
  first.Step(0.5);
  EXPECT_NEAR(first.runtime().GetTime().time, 1.0 / 3.0, 1e-6);  // a stalled frame is capped
  EXPECT_EQ(second.runtime().GetTime().time, 0);
}

}  // namespace
