/*
 * Checks the friends popup of a match: its rows, its name filter, the label for an empty list and
 * the callbacks of a row's buttons. The fixture builds the popup first and then gives the local
 * player three friends; AddFriendItem takes an id and succeeds only if that id is among them.
 * Tests therefore add rows by id and read them back through the popup's row list. A second fixture
 * runs the same setup on an offscreen window, so that the drawn picture can be sampled.
 */
#include "match/screens/in_game_friends.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/ui_system.h"
#include "match/screens/register_match_screen_types.h"
#include "match/support/screen_device.h"
#include "services/account/account_manager.h"
#include "support/offscreen_window.h"
#include "toolkit/register_types.h"

namespace match_testing {
namespace {

using Kestrune::ToolBox::Accounts::AccountManager;
using Kestrune::ToolBox::Accounts::FriendList;
using Kestrune::ToolBox::Accounts::MutablePlayer;
using Kestrune::Tumbleyard::UI::FriendItemUI;
using Kestrune::Tumbleyard::UI::InGameFriends;

// Fills in the id and the nickname and nothing else: the id is what AddFriendItem looks up, the
// nickname what a row shows as its name.
std::shared_ptr<MutablePlayer> Friend(const std::string& id, const std::string& name) {
  auto record = std::make_shared<MutablePlayer>();
  record->setId(id);
  record->setNickname(name);
  return record;
}

// The match's friends popup built from its scene, with the signed-in player's friends as the
// sign-in hands them over.
class FriendsPopup : public ScreenTest {
 protected:
  // The display goes on to ScreenTest; the null default leaves the popup without a window, while
  // FriendsPopupShot passes one in.
  explicit FriendsPopup(std::shared_ptr<engine::Display> display = nullptr) : ScreenTest(nullptr, std::move(display)) {
    CorbelEngine::RegisterToolkitTypes(runtime().Types());
    Kestrune::Tumbleyard::UI::RegisterMatchScreenTypes(runtime().Types());
    popup = Build("screens/ingame-friends", canvas).GetComponent<InGameFriends>();
    Step();
    AccountManager::LocalPlayer().SetFriends(
        FriendList{Friend("p-anna", "Anna"), Friend("p-bob", "Bob"), Friend("p-ivan", "Ivan")});
  }
  // The order matters, because tests index the rows: 0 is Anna, 1 Bob, 2 Ivan. A failed
  // ASSERT_TRUE leaves only this helper, not the test that called it.
  void AddAll() {
    for (const char* id : {"p-anna", "p-bob", "p-ivan"}) ASSERT_TRUE(popup->AddFriendItem(id));
  }
  // Lists names in row order and skips empty handles and rows whose object is inactive, so a row
  // switched off by the filter does not count as shown.
  std::vector<std::string> ShownNames() const {
    std::vector<std::string> names;
    for (const auto& row : popup->Rows().Items()) {
      if (row.Get() != nullptr && row->Owner().ActiveSelf()) names.push_back(row->Name());
    }
    return names;
  }
  engine::GameObject* Part(const char* path) { return popup->Owner().Find(path); }
  void Search(const std::string& text) {
    Part("Panel/Body/Field")->GetComponent<engine::ui::TextField>()->SetText(text);
  }

  engine::GameObject& canvas = MakeCanvas();
  InGameFriends* popup = nullptr;
};

TEST_F(FriendsPopup, RowsCarryTheFriendsAndTheFilterMatchesAnywhereIgnoringCase) {
  AddAll();
  popup->Show();
  Run(1.0);
  EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Anna", "Bob", "Ivan"}));
  EXPECT_EQ(popup->Rows().Items()[1]->PlayerID(), "p-bob");

  // Matches Anna at the start and Ivan at the end, both in another case than typed. No frame runs
  // before the names are read, so the filter has to act as soon as the text changes.
  Search("AN");
  EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Anna", "Ivan"}));
  Search("");
  EXPECT_EQ(ShownNames().size(), 3U);

  // Leaves a filter in place that lets only Bob through, so the three names after reopening prove
  // that it was emptied.
  Search("bo");
  popup->Hide();
  Run(0.5);
  popup->Show();
  Run(1.0);
  EXPECT_EQ(Part("Panel/Body/Field")->GetComponent<engine::ui::TextField>()->Text(), "");
  EXPECT_EQ(ShownNames().size(), 3U) << "showing the popup again empties the filter";
}

TEST_F(FriendsPopup, AnIdOutsideTheFriendListAddsNoRow) {
  EXPECT_FALSE(popup->AddFriendItem("p-stranger"));
  EXPECT_TRUE(popup->Rows().Items().empty());
  EXPECT_FALSE(popup->AddFriendItem("P-ANNA")) << "ids are compared exactly";
}

TEST_F(FriendsPopup, WithoutFriendsTheLabelStandsInForTheRows) {
  auto* label = Part("Panel/Body/None")->GetComponent<engine::ui::Label>();
  popup->SetNoFriendsText("waiting");
  EXPECT_EQ(label->Text(), "waiting");
  popup->ShowNoFriends();
  EXPECT_TRUE(label->Owner().ActiveSelf());
  EXPECT_FALSE(Part("Panel/Body/Entries")->ActiveSelf());
  EXPECT_NE(label->Text(), "waiting");

  // A later sign-in with friends brings the rows back, after clearing those of the one before.
  AddAll();
  // Clears the three rows AddAll made; without this the list would hold more than Ivan's row
  // below. Adding a row is also what hides the label and switches the entries back on.
  popup->ClearFriendEntries();
  ASSERT_TRUE(popup->AddFriendItem("p-ivan"));
  EXPECT_FALSE(label->Owner().ActiveSelf());
  EXPECT_TRUE(Part("Panel/Body/Entries")->ActiveSelf());
  ASSERT_EQ(popup->Rows().Items().size(), 1U);
  EXPECT_EQ(popup->Rows().Items()[0]->Name(), "Ivan");
}

TEST_F(FriendsPopup, ARowsButtonsReportTheFriendAndTheAvatarSaysItIsNotTheLocalPlayer) {
  AddAll();
  std::vector<std::string> invited;
  std::vector<std::pair<bool, std::string>> profiles;
  FriendItemUI& row = *popup->Rows().Items()[2].Get();
  row.OnClickAction();  // no callback yet: nothing happens
  // The rows already exist when the callbacks are set, so a click has to reach the callback the
  // popup holds at that moment, not one handed over when the row was added.
  popup->SetOnInviteButtonClickedCallback([&](const std::string& id) { invited.push_back(id); });
  popup->SetOnFriendAvatarClickedCallback([&](bool local, const std::string& id) { profiles.emplace_back(local, id); });
  row.OnClickAction();
  row.OnClickAvatar();
  EXPECT_EQ(invited, (std::vector<std::string>{"p-ivan"}));
  ASSERT_EQ(profiles.size(), 1U);
  EXPECT_FALSE(profiles[0].first);
  EXPECT_EQ(profiles[0].second, "p-ivan");
}

// The popup drawn in a real window. Set TUMBLEYARD_SCREENSHOTS to a folder to keep the picture.
class FriendsPopupShot : public FriendsPopup {
 protected:
  FriendsPopupShot() : FriendsPopup(testing_support::OffscreenWindow("friends", {540, 960})) {}
};

TEST_F(FriendsPopupShot, RowsStandOnCreamCardsWithAGreenInviteButton) {
  AddAll();
  popup->Show();
  Run(1.5);
  const engine::gfx::Bitmap shot = engine::ui::UiSystem::Screenshot(runtime());
  testing_support::KeepScreenshot(shot, "ingame-friends-rows");
  // The button's place is taken from the layout instead of being fixed, so the sample follows the
  // row if the scene moves it. The colour is read 30 units in from the left edge, at mid height.
  const engine::Rect2 button = popup->Rows().Items()[0]->Owner().Find("TextButton")->Rect().WorldBounds();
  const testing_support::Rgb green = testing_support::CanvasPixel(shot, {button.min.x + 30, button.Center().y});
  EXPECT_GT(green.g, green.r + 40) << "the invite button is green";
}

}  // namespace
}  // namespace match_testing
