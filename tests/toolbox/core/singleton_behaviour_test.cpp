/*
 * Checks the life of a singleton component: found or made at first access, set up once, and kept
 * as the only one. Each test has a fresh runtime in scope, which Instance() works on. Registration
 * and set-up are separate steps, and the later tests pull them apart with an inactive object and
 * with a set-up that reads its own instance.
 */
#include <gtest/gtest.h>

#include "support/test_device.h"
#include "toolbox/core/singleton_behaviour.h"

namespace {

using Kestrune::ToolBox::Common::Core::SingletonBehaviour;

class Counter : public SingletonBehaviour<Counter> {
 public:
  // The made object takes its name from this, as "SINGLETON-Counter".
  static constexpr std::string_view kTypeName = "Counter";
  static void Describe(engine::TypeBuilder<Counter>& /*type*/) {}
  void initialize() override {
    // The base marks the component ready, so an override has to call it.
    SingletonBehaviour::initialize();
    ++initializations;
  }
  int initializations = 0;
};

class SingletonBehaviourTest : public ::testing::Test {
 protected:
  testing_support::TestDevice device;
  engine::Runtime::Scope scope{device.runtime()};
};

TEST_F(SingletonBehaviourTest, FirstAccessMakesOneSurvivingObjectAndInitialisesOnce) {
  Counter& first = Counter::Instance();
  Counter& second = Counter::Instance();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(first.initializations, 1);
  EXPECT_TRUE(first.isReady());
  EXPECT_EQ(first.Owner().Name(), "SINGLETON-Counter");
  device.runtime().ReplaceScenes("Next");
  // The frame lets the scene change take effect before the object is looked for.
  device.Step();
  EXPECT_EQ(device.runtime().FindObjectsOfType<Counter>().size(), 1U);
  EXPECT_EQ(&Counter::Instance(), &first);
}

TEST_F(SingletonBehaviourTest, ComponentInTheSceneIsFoundAndKeptWithItsScene) {
  auto& placed = device.runtime().CreateObject("Placed").AddComponent<Counter>();
  // A component already placed is adopted and set up, instead of a new object being made.
  EXPECT_EQ(&Counter::Instance(), &placed);
  EXPECT_EQ(placed.initializations, 1);
  EXPECT_EQ(device.runtime().FindObject("SINGLETON-Counter"), nullptr);
}

TEST_F(SingletonBehaviourTest, SecondCopyDestroysItsOwnObjectAtCreation) {
  Counter& registered = Counter::Instance();
  // The handle turns empty when its object is destroyed, so it can be tested afterwards where a
  // plain reference would dangle.
  engine::Handle<engine::GameObject> copy = &device.runtime().CreateObject("Copy");
  // The copy's creation step runs inside this call, finds another instance registered and destroys
  // the whole object, not just the component.
  copy->AddComponent<Counter>();
  EXPECT_FALSE(copy);
  EXPECT_TRUE(registered.Alive());
  EXPECT_EQ(&Counter::Instance(), &registered);
}

TEST_F(SingletonBehaviourTest, RegisteredComponentSurvivesItsOwnLateCreationStep) {
  auto& object = device.runtime().CreateObject("Sleeping");
  // Being inactive holds back the creation step, so the component can be registered before that
  // step runs.
  object.SetActive(false);
  auto& sleeping = object.AddComponent<Counter>();
  Counter::SetInstance(&sleeping);
  EXPECT_EQ(&Counter::Instance(), &sleeping);
  object.SetActive(true);  // its creation step runs now and sees itself registered
  EXPECT_TRUE(sleeping.Alive());
  EXPECT_EQ(sleeping.initializations, 0);  // registered through the setter, so never set up by a read
}

// A set-up that reaches its own manager before the base marks it ready.
class EagerReader : public SingletonBehaviour<EagerReader> {
 public:
  static constexpr std::string_view kTypeName = "EagerReader";
  static void Describe(engine::TypeBuilder<EagerReader>& /*type*/) {}
  void initialize() override {
    // Works only because the instance is registered before its set-up starts; otherwise this read
    // would begin another set-up and recurse.
    seen = &Instance();
    ++initializations;
    SingletonBehaviour::initialize();
  }
  EagerReader* seen = nullptr;
  int initializations = 0;
};

TEST_F(SingletonBehaviourTest, ASetUpThatReadsInstanceGetsItselfWithoutStartingAgain) {
  EagerReader& reader = EagerReader::Instance();
  EXPECT_EQ(reader.seen, &reader);
  EXPECT_EQ(reader.initializations, 1);
  EXPECT_TRUE(reader.isReady());
}

}  // namespace
