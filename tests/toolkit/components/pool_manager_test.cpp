/*
 * Checks the life of pooled clones: how a pool is made on the first Pop, how Push and
 * ResetPoolWithTag take objects back, where a popped clone is placed and what is left after a
 * scene change. PoolManager is used through static calls that find a pool by object name. The
 * tests therefore tell clones apart by their numbered names, by address and by the pool's idle
 * count.
 */
#include "toolkit/components/pool_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scene_library.h"
#include "toolkit/corbel.h"
#include "toolkit/toolkit_device.h"

namespace {

using CorbelEngine::ResourceManagement::PoolManager;
using CorbelEngine::ResourceManagement::Space;

class PoolManagerTest : public testing::Test {
 protected:
  toolkit_testing::ToolkitDevice device;
  engine::Runtime& runtime = device.runtime();
  engine::GameObject& coin = runtime.CreateObject("Coin");
};

TEST_F(PoolManagerTest, TheFirstPopMakesTenClonesAndHandsOutTheLastMade) {
  engine::GameObject& first = PoolManager::Pop(coin);
  // Clones are numbered from 1 as they are made and handed out from the end, so a new pool of ten
  // gives number 10 first.
  EXPECT_EQ(first.Name(), "Coin_[10]");
  EXPECT_TRUE(first.ActiveSelf());
  engine::GameObject* container = runtime.FindObject("Coin Pool");
  ASSERT_NE(container, nullptr);
  // The clone already handed out is still a child of the container, which is why the count is 10
  // and not 9.
  EXPECT_EQ(container->ChildCount(), 10U);
  for (int i = 0; i < 9; ++i) PoolManager::Pop(coin);
  // Ten pops have emptied the pool by now, so the eleventh has to make a new clone, and numbering
  // goes on at 11.
  EXPECT_EQ(PoolManager::Pop(coin).Name(), "Coin_[11]");
}

TEST_F(PoolManagerTest, PushReturnsClonesByNameAndAdoptsStrangers) {
  engine::GameObject& clone = PoolManager::Pop(coin);
  PoolManager::Push(&clone);
  EXPECT_FALSE(clone.ActiveSelf());
  // Nine other clones are idle, yet the one just pushed comes back: the last in is the first out.
  EXPECT_EQ(&PoolManager::Pop(coin), &clone);

  engine::GameObject& crate = runtime.CreateObject("Crate");
  PoolManager::Push(&crate);
  ASSERT_NE(PoolManager::FindPool("Crate"), nullptr);
  // Pushing an object whose name has no pool creates one with ten clones and then adds the object
  // itself, which makes 11 idle.
  EXPECT_EQ(PoolManager::FindPool("Crate")->IdleCount(), 11U);
  EXPECT_EQ(&PoolManager::Pop(crate), &crate);

  engine::GameObject& box = runtime.CreateObject("Box[2]");
  PoolManager::Push(&box);
  // A bracketed number without the underscore of a clone name is part of the object's own name, so
  // the pool is kept under the full "Box[2]".
  EXPECT_NE(PoolManager::FindPool("Box[2]"), nullptr);
  PoolManager::Push(nullptr);
}

TEST_F(PoolManagerTest, ResetTakesEveryCloneBackAndUnknownNamesOnlyLog) {
  for (int i = 0; i < 3; ++i) PoolManager::Pop(coin);
  PoolManager::ResetPoolWithTag("Coin");
  // Three clones were out and seven idle; the reset brings the count back to ten without a Push
  // for each.
  EXPECT_EQ(PoolManager::FindPool("Coin")->IdleCount(), 10U);
  EXPECT_EQ(PoolManager::Pop(coin).Name(), "Coin_[10]");
  PoolManager::ResetPoolWithTag("Nothing");
  EXPECT_THAT(device.ConsoleTexts(), testing::Contains("There is no pool for the GameObject Nothing "));
}

TEST_F(PoolManagerTest, PlacementIsInTheContainerOrOnTheCanvas) {
  PoolManager::Pop(coin);  // makes the pool and its container
  engine::GameObject* container = runtime.FindObject("Coin Pool");
  container->Rect().SetAnchoredPosition({100, 0});
  container->Rect().SetRotation(30);
  engine::GameObject& local = PoolManager::Pop(coin, {10, 20}, engine::rotation::FromScreenAngle(45), Space::Self);
  EXPECT_EQ(local.Rect().AnchoredPosition(), glm::vec2(10, 20));
  EXPECT_NEAR(local.Rect().Rotation(), 45, 1e-3f);
  engine::GameObject& world = PoolManager::Pop(coin, {300, 400}, engine::rotation::FromScreenAngle(45), Space::World);
  EXPECT_NEAR(world.Rect().Position().x, 300, 1e-3f);
  EXPECT_NEAR(world.Rect().Position().y, 400, 1e-3f);
  // Rotation() is relative to the parent. The container is turned by 30, so a clone standing at 45
  // on the canvas has 45 - 30 = 15 of its own.
  EXPECT_NEAR(world.Rect().Rotation(), 15, 1e-3f);
}

TEST_F(PoolManagerTest, AfterASceneChangeThePoolsStartAgainAndSkipWhatWasDestroyed) {
  // The source object has to outlive the scene change, because coin is used for another Pop after
  // it.
  runtime.DontDestroyOnLoad(coin);
  engine::GameObject& handedOut = PoolManager::Pop(coin);
  engine::GameObject& back = PoolManager::Pop(coin);
  PoolManager::Push(&back);
  runtime.DestroyImmediate(back);
  EXPECT_NE(&PoolManager::Pop(coin), &back);  // a destroyed clone is never handed out
  (void)handedOut;

  runtime.Local<engine::SceneLibrary>().Register("Next", [](engine::Runtime&) {});
  CorbelEngine::Corbel::LoadLevelAfterDelay("Next", 0);
  device.Step(0.1);
  device.Step(0.1);
  // The pool is still found under its name but holds nothing idle. The next Pop makes a single
  // clone, numbered from 1 again, under a new container, unlike the ten made for a new pool.
  EXPECT_EQ(PoolManager::FindPool("Coin")->IdleCount(), 0U);
  engine::GameObject& fresh = PoolManager::Pop(coin);
  EXPECT_EQ(fresh.Name(), "Coin_[1]");
  ASSERT_NE(runtime.FindObject("Coin Pool"), nullptr);
  EXPECT_EQ(fresh.Parent(), runtime.FindObject("Coin Pool"));
}

}  // namespace
