/*
 * Checks when the rating prompt appears and what each of its buttons stores. The count of loads
 * lives in the preferences, not in the manager, so it carries over from one Load() to the next
 * within a test. A stored count of 1 or 5 shows the popup, Later puts it back to 0, and Yes and
 * Never store -1, which ends the asking.
 */
#include "toolkit/components/rate_us_manager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs/preferences.h"
#include "toolkit/components/link_opening.h"
#include "toolkit/toolkit_device.h"

namespace {

using CorbelEngine::RateUsManager;

// Each Load() is one load of a scene with the prompt: the manager, its popup and the three buttons.
class RateUsTest : public testing::Test {
 protected:
  RateUsTest() {
    // Links go into opened instead of to a browser. The text is copied into a string, as a
    // string_view does not own what it points to.
    CorbelEngine::LinkOpening::Current().open = [this](std::string_view url) {
      opened.emplace_back(url);
      return true;
    };
  }

  RateUsManager& Load(const std::string& storeLink = "") {
    engine::Runtime& runtime = device.runtime();
    engine::GameObject& root = runtime.CreateObject("RateUs");
    // The object stays inactive while the fields are filled in. SetActive(true) at the end starts
    // the manager, and by then the popup and buttons it uses must be set.
    root.SetActive(false);
    // popup is replaced on each Load(), so later checks look at the popup of the latest load.
    popup = &runtime.CreateObject("Popup");
    popup->SetActive(false);
    auto& manager = root.AddComponent<RateUsManager>();
    manager.popupCanvasGroup = &popup->AddComponent<engine::ui::CanvasGroup>();
    manager.btnYes = &runtime.CreateObject("Yes").AddComponent<engine::ui::Button>();
    manager.btnLater = &runtime.CreateObject("Later").AddComponent<engine::ui::Button>();
    manager.btnNever = &runtime.CreateObject("Never").AddComponent<engine::ui::Button>();
    manager.ANDROIDURL = storeLink;
    root.SetActive(true);
    return manager;
  }
  int Count() { return device.runtime().Local<engine::Preferences>().GetInt(RateUsManager::NUM_OF_LEVEL_PLAYED); }

  toolkit_testing::ToolkitDevice device;
  engine::GameObject* popup = nullptr;
  std::vector<std::string> opened;
};

TEST_F(RateUsTest, TheSecondLoadShowsThePopupAndLaterStartsTheCountAgain) {
  RateUsManager& first = Load();
  // The first load raises the count from 0 to 1 and hides the prompt.
  EXPECT_EQ(Count(), 1);
  EXPECT_FALSE(first.Owner().ActiveSelf());
  EXPECT_FALSE(popup->ActiveSelf());

  RateUsManager& second = Load();
  EXPECT_TRUE(popup->ActiveSelf());
  // Alpha is checked after 1.1 seconds because the popup fades in; it is active from the start of
  // the fade.
  device.Run(1.1, 0.1);
  EXPECT_FLOAT_EQ(second.popupCanvasGroup->Alpha(), 1);
  EXPECT_EQ(Count(), 1);  // unanswered, it shows again next time

  second.btnLater->OnClick().Invoke(second.btnLater->Owner());
  EXPECT_EQ(Count(), 0);
  // The answer is stored at once, but the popup is checked as inactive after a further 1.1 seconds
  // of frames.
  device.Run(1.1, 0.1);
  EXPECT_FALSE(popup->ActiveSelf());
}

TEST_F(RateUsTest, YesRecordsTheAnswerForGoodAndOpensTheStoreLink) {
  device.runtime().Local<engine::Preferences>().SetInt(RateUsManager::NUM_OF_LEVEL_PLAYED, 5);
  RateUsManager& shown = Load("https://play.example.test/app");
  shown.btnYes->OnClick().Invoke(shown.btnYes->Owner());
  EXPECT_EQ(Count(), -1);
  EXPECT_EQ(opened, std::vector<std::string>{"https://play.example.test/app"});

  RateUsManager& never = Load();
  // A stored -1 is left as it is: the load neither counts up from it nor shows the popup.
  EXPECT_FALSE(never.Owner().ActiveSelf());
  EXPECT_FALSE(popup->ActiveSelf());
  EXPECT_EQ(Count(), -1);
}

TEST_F(RateUsTest, NeverStopsTheAskingWithoutOpeningAnything) {
  // Starting from 1 makes a single Load() show the prompt.
  device.runtime().Local<engine::Preferences>().SetInt(RateUsManager::NUM_OF_LEVEL_PLAYED, 1);
  RateUsManager& manager = Load();
  manager.btnNever->OnClick().Invoke(manager.btnNever->Owner());
  EXPECT_EQ(Count(), -1);
  EXPECT_TRUE(opened.empty());
}

}  // namespace
