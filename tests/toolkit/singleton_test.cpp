/*
 * Checks how a singleton component finds, creates, keeps and replaces its one instance. Reading
 * Instance() returns the registered component, or looks for one in the scene, or makes a new
 * object; a component that is enabled registers itself without a read. The tests vary which of
 * these happens first and then look at the scene, the console and the surviving objects.
 */
#include "toolkit/singleton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "toolkit/toolkit_device.h"

namespace {

class Hub : public CorbelEngine::DesignPatterns::Singleton<Hub> {
 public:
  static constexpr std::string_view kTypeName = "Hub";
  // The object that Instance() makes takes its name from this string.
  static constexpr std::string_view kFullTypeName = "Testing.Hub";
  static void Describe(engine::TypeBuilder<Hub>& /*t*/) {}
};

class SingletonTest : public testing::Test {
 protected:
  toolkit_testing::ToolkitDevice device;
  engine::Runtime& runtime = device.runtime();
};

TEST_F(SingletonTest, FirstReadMakesAnObjectNamedAfterTheTypeThatSurvivesSceneLoads) {
  Hub& hub = Hub::Instance();
  EXPECT_EQ(hub.Owner().Name(), "Testing.Hub (Singleton)");
  runtime.ReplaceScenes("Next");
  EXPECT_EQ(&Hub::Instance(), &hub);
  EXPECT_FALSE(Hub::IsMissingInScene());
}

TEST_F(SingletonTest, APlacedComponentBecomesTheInstanceAndItsRootStays) {
  engine::GameObject& root = runtime.CreateObject("Root");
  // The component sits on a child, so surviving the scene change depends on its root being kept.
  engine::GameObject& child = runtime.CreateObject("Child", &root);
  Hub& placed = child.AddComponent<Hub>();
  EXPECT_EQ(&Hub::Instance(), &placed);
  runtime.ReplaceScenes("Next");
  EXPECT_EQ(&Hub::Instance(), &placed);
}

TEST_F(SingletonTest, TwoCopiesFoundUnregisteredAreReportedAndTheNextReadRemovesOne) {
  // Disabled components skip their enable step, so nothing registers before the first read.
  std::vector<engine::Handle<engine::GameObject>> copies;
  for (const char* name : {"First", "Second"}) {
    engine::GameObject& object = runtime.CreateObject(name);
    // The object is inactive while the component is added, so the component can be disabled before
    // its enable step would run.
    object.SetActive(false);
    object.AddComponent<Hub>().SetEnabled(false);
    object.SetActive(true);
    copies.emplace_back(&object);
  }
  // With two candidates the first read picks one and reports the problem, but destroys neither and
  // leaves both in the active scene. Removing the spare is left to the second read.
  Hub& found = Hub::Instance();
  EXPECT_THAT(device.ConsoleTexts(), testing::Contains("[Singleton]- There should never be more than 1 singleton! "));
  EXPECT_TRUE(copies[0] && copies[1]);
  EXPECT_EQ(copies[0]->GetScene(), &runtime.ActiveScene());
  EXPECT_EQ(copies[1]->GetScene(), &runtime.ActiveScene());

  EXPECT_EQ(&Hub::Instance(), &found);
  EXPECT_EQ(runtime.FindObjectsOfType<Hub>(), std::vector<Hub*>{&found});
}

TEST_F(SingletonTest, ACopyArrivingLaterIsDestroyedAtOnceAndTheInstanceKept) {
  Hub& registered = Hub::Instance();
  engine::GameObject& late = runtime.CreateObject("Late");
  // The handle turns empty once its object is destroyed, so it can be tested where the reference
  // no longer can.
  engine::Handle<engine::GameObject> lateHandle(&late);
  late.AddComponent<Hub>();
  EXPECT_FALSE(lateHandle);
  EXPECT_EQ(&Hub::Instance(), &registered);
  // The first suffix came with the creation of the object; the kept instance gains another when
  // the late copy is turned away.
  EXPECT_THAT(registered.Owner().Name(), testing::EndsWith(" (Singleton) (Singleton)"));
}

TEST_F(SingletonTest, ReadsAfterTheInstanceIsDestroyedResolveAfresh) {
  Hub& first = Hub::Instance();
  engine::Handle<Hub> handle(&first);
  Hub::DestroySingleton();
  EXPECT_TRUE(handle);  // gone only at the end of the frame
  device.Step();
  EXPECT_FALSE(handle);
  // Asking whether the instance is missing does not create one, unlike the Instance() call below.
  EXPECT_TRUE(Hub::IsMissingInScene());
  EXPECT_NE(&Hub::Instance(), nullptr);
  EXPECT_FALSE(Hub::IsMissingInScene());
}

TEST_F(SingletonTest, DestroyWithNothingRegisteredDoesNothing) {
  Hub::DestroySingleton();
  device.Step();
  EXPECT_TRUE(Hub::IsMissingInScene());
}

}  // namespace
