/*
 * Checks a pool that hands out clones of a template object and takes them back. A template carries
 * a PoolableGameObject with its settings; the static GameObjectPool calls take the template to
 * fill the pool or get a clone, and take the clone itself to release it. Idle clones wait inactive
 * under a container object, and a scene change either clears the pool or brings its clones home,
 * depending on the persist setting. The tests follow two counts: clones waiting in the pool and
 * clones handed out.
 */
#include "toolkit/pooling/game_object_pool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/scene/scene_library.h"
#include "toolkit/observable.h"
#include "toolkit/pooling/poolable_game_object.h"
#include "toolkit/toolkit_device.h"

namespace {

using PlinthPooler::GameObjectPool;
using PlinthPooler::PoolableGameObject;
using testing::Contains;

class GameObjectPoolTest : public testing::Test {
 protected:
  // A row template kept across scenes, as an asset would be.
  PoolableGameObject& MakeTemplate(bool persist = false, int cap = 0) {
    engine::GameObject& row = runtime.CreateObject("Row");
    // Without this the template would go with its scene, and the scene change tests could not use
    // the pool afterwards.
    runtime.DontDestroyOnLoad(row);
    auto& pool = row.AddComponent<PoolableGameObject>();
    // The settings are written before the first pool call, so they already hold when clones are
    // made.
    pool.persistAcrossScenes = persist;
    // A cap of 0 means no limit here.
    pool.useCap = cap > 0;
    pool.capAmount = cap;
    return pool;
  }
  // Persistent and ordinary pools keep their idle clones under separate containers. The result is
  // null while that container does not exist, which the scene change test relies on.
  engine::GameObject* Container(bool persisted) {
    return runtime.FindObject(persisted ? "[Persisted ObjectPool]" : "[ObjectPool]");
  }

  toolkit_testing::ToolkitDevice device;
  engine::Runtime& runtime = device.runtime();
};

TEST_F(GameObjectPoolTest, PopulateTopsThePoolUpWithInactiveClonesUnderTheContainer) {
  PoolableGameObject& pool = MakeTemplate();
  GameObjectPool::PopulatePool(pool.Owner(), 5);
  ASSERT_NE(Container(false), nullptr);
  EXPECT_EQ(Container(false)->ChildCount(), 5u);
  EXPECT_FALSE(Container(false)->Child(0).ActiveSelf());
  // Making clones switches the template off for a moment, so it has to be active again afterwards.
  EXPECT_TRUE(pool.Owner().ActiveSelf());
  // The number is a target and not an addition: asking for 3 with 5 waiting changes nothing, and
  // asking for 7 then makes 2 more.
  GameObjectPool::PopulatePool(pool.Owner(), 3);
  EXPECT_EQ(pool.AmountInPool(), 5);
  GameObjectPool::PopulatePool(pool.Owner(), 7);
  EXPECT_EQ(pool.AmountInPool(), 7);
}

TEST_F(GameObjectPoolTest, TheLastGivenBackIsTheFirstHandedOutAndASecondReleaseIsHarmless) {
  PoolableGameObject& pool = MakeTemplate();
  engine::GameObject* first = GameObjectPool::Get(pool.Owner());
  engine::GameObject* second = GameObjectPool::Get(pool.Owner());
  ASSERT_TRUE(first && second && first != second);
  EXPECT_TRUE(first->ActiveSelf());
  GameObjectPool::Release(*first);
  // Two clones are out and one comes back, so the active count must be 1. A repeated release that
  // counted would bring it to 0 and could store the same clone twice.
  GameObjectPool::Release(*first);
  EXPECT_EQ(pool.ActiveCount(), 1);
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_EQ(first->Parent(), Container(false));
  EXPECT_EQ(GameObjectPool::Get(pool.Owner()), first);
}

TEST_F(GameObjectPoolTest, ACappedPoolReusesItsOldestCloneAndMakesNoMore) {
  PoolableGameObject& pool = MakeTemplate(false, 2);
  engine::GameObject* first = GameObjectPool::Get(pool.Owner());
  engine::GameObject* second = GameObjectPool::Get(pool.Owner());
  // Both allowed clones are out, so the pool takes the oldest one back and hands it out again,
  // active. That moves it to the end of the line, which is why the next call returns the second.
  EXPECT_EQ(GameObjectPool::Get(pool.Owner()), first);
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_EQ(GameObjectPool::Get(pool.Owner()), second);  // the first became the newest
  // Clones handed out count toward the cap: 2 are out and the cap is 2, so none of the 5 is made.
  GameObjectPool::AddToPool(pool.Owner(), 5);
  EXPECT_EQ(pool.AmountInPool(), 0);
  EXPECT_EQ(pool.ActiveCount(), 2);

  // Destroyed clones no longer count, so the pool makes a new one.
  runtime.DestroyImmediate(*first);
  runtime.DestroyImmediate(*second);
  EXPECT_EQ(pool.ActiveCount(), 0);
  engine::GameObject* fresh = GameObjectPool::Get(pool.Owner());
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->ActiveSelf());
}

TEST_F(GameObjectPoolTest, ObjectsWithoutThePoolComponentAreReported) {
  engine::GameObject& plain = runtime.CreateObject("Plain");
  EXPECT_EQ(GameObjectPool::Get(plain), nullptr);
  GameObjectPool::PopulatePool(plain, 3);
  EXPECT_THAT(device.ConsoleTexts(), Contains("ObjectPool - Plain requires a PoolableGameObject component for Get()"));
  EXPECT_THAT(device.ConsoleTexts(),
              Contains("ObjectPool - Plain requires a PoolableGameObject component for PopulatePool()"));
}

// The object has the pool component but was never handed out by a pool, so there is no container
// to move it to.
TEST_F(GameObjectPoolTest, ACloneOfNoPoolIsOnlyDeactivated) {
  engine::GameObject& stray = runtime.CreateObject("Stray");
  stray.AddComponent<PoolableGameObject>();
  GameObjectPool::Release(stray);
  EXPECT_FALSE(stray.ActiveSelf());
  EXPECT_EQ(stray.Parent(), nullptr);
}

TEST_F(GameObjectPoolTest, ASceneChangeClearsAPoolThatDoesNotPersist) {
  PoolableGameObject& pool = MakeTemplate();
  GameObjectPool::PopulatePool(pool.Owner(), 3);
  // Leaves 2 clones waiting and 1 handed out, so the zero counts after the change cover both
  // kinds.
  engine::GameObject* handedOut = GameObjectPool::Get(pool.Owner());
  runtime.Local<engine::SceneLibrary>().Register("Next", [](engine::Runtime&) {});
  runtime.Local<engine::SceneLibrary>().LoadScene("Next");
  device.Step();
  EXPECT_EQ(pool.AmountInPool(), 0);
  EXPECT_EQ(pool.ActiveCount(), 0);
  EXPECT_EQ(Container(false), nullptr);
  engine::GameObject* fresh = GameObjectPool::Get(pool.Owner());
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, handedOut);
  EXPECT_NE(Container(false), nullptr);
}

TEST_F(GameObjectPoolTest, APersistentPoolTakesEveryCloneBackOnASceneChange) {
  PoolableGameObject& pool = MakeTemplate(true);
  engine::GameObject* kept = GameObjectPool::Get(pool.Owner());
  engine::GameObject* lost = GameObjectPool::Get(pool.Owner());
  engine::GameObject* third = GameObjectPool::Get(pool.Owner());
  runtime.DestroyImmediate(*lost);
  runtime.Local<engine::SceneLibrary>().Register("Next", [](engine::Runtime&) {});
  // No device.Step() follows, so the clones must be back by the time LoadScene returns.
  runtime.Local<engine::SceneLibrary>().LoadScene("Next");
  EXPECT_EQ(pool.ActiveCount(), 0);
  // Three were handed out and one was destroyed, so 2 return; the lost one must not be counted.
  EXPECT_EQ(pool.AmountInPool(), 2);
  for (engine::GameObject* back : {kept, third}) {
    EXPECT_FALSE(back->ActiveSelf());
    EXPECT_EQ(back->Parent(), Container(true));
  }
}

TEST_F(GameObjectPoolTest, VerboseLoggingNamesTheNumberAskedFor) {
  GameObjectPool::SetVerboseLogging(true);
  PoolableGameObject& pool = MakeTemplate(false, 1);
  // The message gives the 3 asked for although the cap of 1 lets a single clone be made.
  GameObjectPool::AddToPool(pool.Owner(), 3);
  EXPECT_EQ(pool.AmountInPool(), 1);
  EXPECT_THAT(device.ConsoleTexts(), Contains("Adding 3 Row to  pool."));
}

TEST_F(GameObjectPoolTest, PopulatingInARoutineAddsOneCloneAFrame) {
  PoolableGameObject& pool = MakeTemplate();
  // Not on the template: making clones deactivates it for a moment, which would end the routine.
  auto& host = runtime.CreateObject("Screen").AddComponent<CorbelEngine::DesignPatterns::Observable>();
  host.StartRoutine(GameObjectPool::PopulatePoolCo(pool.Owner(), 3));
  // Starting the routine runs it up to its first wait, so one clone exists before any frame has
  // passed.
  EXPECT_EQ(pool.AmountInPool(), 1);
  device.Step();
  EXPECT_EQ(pool.AmountInPool(), 2);
  device.Run(0.1);
  EXPECT_EQ(pool.AmountInPool(), 3);
}

TEST_F(GameObjectPoolTest, APopulatingRoutineCountsWhatIsMissingWhenItStarts) {
  PoolableGameObject& pool = MakeTemplate();
  auto& host = runtime.CreateObject("Screen").AddComponent<CorbelEngine::DesignPatterns::Observable>();
  // Creating the routine does not run its body. By the time it starts, 2 clones are waiting, so it
  // adds 1 to reach 3; counting at creation would have ended at 5.
  engine::Routine routine = GameObjectPool::PopulatePoolCo(pool.Owner(), 3);
  GameObjectPool::PopulatePool(pool.Owner(), 2);
  host.StartRoutine(std::move(routine));
  device.Run(0.2);
  EXPECT_EQ(pool.AmountInPool(), 3);

  engine::GameObject& plain = runtime.CreateObject("Plain");
  host.StartRoutine(GameObjectPool::PopulatePoolCo(plain, 1));
  // The error is there without a frame step, because the check runs as soon as the routine starts.
  EXPECT_THAT(device.ConsoleTexts(),
              Contains("ObjectPool - Plain requires a PoolableGameObject component for PopulatePool()"));
}

}  // namespace
