#include <chrono>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "app/game/game.h"
#include "app/lobby/friends_screen_ui.h"
#include "app/lobby/main_menu_ui.h"
#include "app/signin/login_screen_ui.h"
#include "app/support/app_device.h"
#include "match/board/ludo_pawn_controller.h"
#include "match/controller/game_controller.h"
#include "match/screens/end_game_ui.h"
#include "match/screens/in_game_friends.h"
#include "match/screens/in_game_ui.h"
#include "match/screens/player_ui.h"
#include "match/ui/message_dialog.h"
#include "match/ui/ui_controller.h"
#include "services/account/account_manager.h"
#include "services/account/profile_data.h"

namespace {

using app_testing::AppDevice;
using app_testing::RunTogetherUntil;
using Kestrune::ToolBox::Accounts::AccountManager;
using Kestrune::ToolBox::Accounts::ProfileDataHandler;
using Kestrune::Tumbleyard::GameController;
using Kestrune::Tumbleyard::UI::UIController;

// Two phones whose players are friends on the social network meet at a private table and play it to
// its end, each through the screens of its own game.
class PrivateTable : public ::testing::Test {
 protected:
  // Both phones keep one time: the room service reads each device's own clock, so a phone left
  // standing would hear the other's messages only once its clock had caught up.
  template <class Condition>
  bool RunBoth(Condition condition) {
    return RunTogetherUntil({&alice, &bob}, condition);
  }
  // The social network asks the name its friends know the player by at the first sign-in of a device;
  // later ones it remembers.
  void SignInSocially(AppDevice& device, const std::string& name, bool firstStart = true) {
    if (firstStart) {
      ASSERT_TRUE(device.LoadStart());
    }
    ASSERT_TRUE(RunBoth([&] { return LoginShown(device); }));
    ASSERT_TRUE(device.Click("login.login-social"));
    if (firstStart) {
      ASSERT_NO_FATAL_FAILURE(AnswerSocialDialog(device, name));
    }
    ASSERT_TRUE(RunBoth([&] { return device.Do([] { return LobbyShown(); }); }));
    if (firstStart) {
      // A first social sign-in brings its bonus, which the player collects.
      ASSERT_TRUE(
          RunBoth([&] { return device.Do([] { return UIController::Instance().MessageDialog()->IsShown(); }); }));
      ASSERT_TRUE(device.Click("message-dialog.message-dialog-green"));
      ASSERT_TRUE(
          RunBoth([&] { return !device.Do([] { return UIController::Instance().MessageDialog()->IsShown(); }); }));
    }
  }
  void AnswerSocialDialog(AppDevice& device, const std::string& name) {
    ASSERT_TRUE(RunBoth([&] { return SocialDialog(device) != nullptr; }));
    device.Do([&] {
      engine::GameObject* dialog = SocialDialog(device);
      dialog->Find("Card/Field")->GetComponent<engine::ui::TextField>()->SetText(name);
      auto buttons = dialog->Find("Card/Buttons")->GetComponentsInChildren<engine::ui::Button>();
      buttons[1]->OnClick().Invoke(buttons[1]->Owner());
    });
  }
  // Friends are listed at sign-in: Alice, who came first, sees Bob once she signs in again, by then
  // with the address his pushes reach him at.
  void MeetAsFriends() {
    ASSERT_NO_FATAL_FAILURE(SignInSocially(alice, "Alice"));
    ASSERT_NO_FATAL_FAILURE(SignInSocially(bob, "Bob"));
    ASSERT_TRUE(RunBoth(
        [&] { return bob.Do([] { return !ProfileDataHandler::GetLocalPlayerData().NotificationID().empty(); }); }));
    // Signed out as the settings screen's social button does: the lobby closes for the login screen.
    alice.Do([] { app::Game::Instance().SignInFlow()._performFacebookLogin(); });
    ASSERT_TRUE(RunBoth([&] { return !alice.Do([] { return LobbyShown(); }); }));
    ASSERT_NO_FATAL_FAILURE(SignInSocially(alice, "Alice", false));
    ASSERT_TRUE(RunBoth([&] { return FriendRows(alice) == 1 && FriendRows(bob) == 1; }));
    for (AppDevice* device : {&alice, &bob}) {
      EXPECT_EQ(device->Do([] { return AccountManager::LocalPlayer().GetAccountType(); }),
                Kestrune::ToolBox::Accounts::AccountType::FACEBOOK);
    }
  }
  // Both players roll and move as soon as they may, until both have seen the end screen and pressed
  // its lobby button, and the lobby is back.
  void PlayToTheEnd() {
    const auto ended = [this](AppDevice& device) {
      return device.Do([&] {
        TakeTurn(device);
        auto* end = UIController::Instance().EndGameUI();
        if (end != nullptr && end->IsShown()) end->OnClickLobby();
        return LobbyShown() && !UIController::Instance().InGameUI()->IsShown();
      });
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(8);
    while (!(ended(alice) && ended(bob))) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the match did not come to an end";
      alice.Step(kFrame);
      bob.Step(kFrame);
    }
  }
  // The die of the seat whose turn it is, when it is played here, or a pawn it may move.
  void TakeTurn(AppDevice& device) {
    GameController* controller = Controller(device);
    auto* gameplay = controller != nullptr ? controller->Gameplay() : nullptr;
    if (gameplay == nullptr || !controller->Session().GameStarted()) return;
    const auto current = gameplay->CurrentTurnPlayer();
    if (!current || !controller->Binding().IsPlayedHere(*current)) return;
    Kestrune::Tumbleyard::SeatSlot* seat = controller->Binding()._getUIPlayer(*current);
    if (seat == nullptr) return;
    if (seat->DiceInteractable()) {
      controller->Turns()._OnClickLocalPlayerRollDice();
      return;
    }
    for (auto* pawn : seat->Pawns()) {
      if (pawn->IsMoveSelectionUIShown()) return pawn->OnSelectDice(0);
    }
    for (auto* pawn : seat->Pawns()) {
      if (pawn->Selectable()) return pawn->OnClick();
    }
  }
  static constexpr double kFrame = 0.05;
  bool Seated(AppDevice& device, std::size_t players) {
    return device.Do([&] {
      GameController* controller = Controller(device);
      return controller != nullptr && controller->Gameplay() != nullptr &&
             controller->Gameplay()->Players().size() == players && controller->Session().GameStarted();
    });
  }
  std::string RoomOf(AppDevice& device) {
    return device.Do([&] {
      GameController* controller = Controller(device);
      const auto* gameplay = controller != nullptr ? controller->Gameplay() : nullptr;
      const auto* room = gameplay != nullptr ? gameplay->CurrentRoom() : nullptr;
      return room != nullptr ? room->Name() : std::string();
    });
  }
  // The table the player advertises to friends, as the backend now has it.
  static std::string AdvertisedRoom(AppDevice& device) {
    return device.Do([] {
      const auto table = ProfileDataHandler::GetLocalPlayerData().TableInfo();
      return table ? table->TableID : std::string();
    });
  }

  // Read off the scene rather than the screen registry, which asked before the main scene is up
  // would stay empty for good.
  static bool LoginShown(AppDevice& device) {
    return device.Do([&] {
      auto* login = device.Runtime().FindObjectOfType<app::LoginScreenUI>();
      return login != nullptr && login->IsShown();
    });
  }
  static bool LobbyShown() {
    auto* lobby = UIController::Instance().MainMenu<app::MainMenuUI>();
    return lobby != nullptr && lobby->IsShown();
  }
  static engine::GameObject* SocialDialog(AppDevice& device) {
    return device.Do([&]() -> engine::GameObject* {
      engine::GameObject* dialog = device.Runtime().FindObject("PlatformDialog");
      return dialog != nullptr && dialog->ActiveInHierarchy() ? dialog : nullptr;
    });
  }
  static std::size_t FriendRows(AppDevice& device) {
    return device.Do([] {
      auto* friends = UIController::Instance().FriendsScreen<app::FriendsScreenUI>();
      return friends != nullptr ? friends->Rows().Items().size() : 0U;
    });
  }
  // Kept once found: a search of the scene in every frame of a whole match costs more than the match.
  GameController* Controller(AppDevice& device) {
    engine::Handle<GameController>& known = controllers_[&device];
    if (!known) known = device.Runtime().FindObjectOfType<GameController>(true);
    return known.Get();
  }

  testing_support::StandInWorld world{testing_support::StandInWorldOptions{21}};
  AppDevice alice{world, "alice"};
  AppDevice bob{world, "bob"};
  std::map<const AppDevice*, engine::Handle<GameController>> controllers_;
};

TEST_F(PrivateTable, AFriendJoinsByTheTablesCodeAndBothPlayItToTheEnd) {
  ASSERT_NO_FATAL_FAILURE(MeetAsFriends());

  ASSERT_TRUE(alice.Click("main-menu.main-menu-private"));
  ASSERT_TRUE(alice.Click("game-options.game-options-play"));
  // The code panel offers the table's code, and the table is advertised where friends look for it.
  ASSERT_TRUE(RunBoth([&] {
    return !RoomOf(alice).empty() && AdvertisedRoom(alice) == RoomOf(alice) &&
           alice.Do([] { return UIController::Instance().InGameUI()->IsPrivateCodePanelOpen(); });
  }));
  const std::string code = alice.Do([&] { return std::to_string(Controller(alice)->Gameplay()->PinCode()); });

  ASSERT_TRUE(bob.Click("main-menu.main-menu-private"));
  // A code with a blank about it is another code.
  ASSERT_TRUE(bob.Type("game-options.game-options-code-field", " " + code));
  ASSERT_TRUE(bob.Click("game-options.game-options-join"));
  ASSERT_TRUE(RunBoth([&] { return bob.Do([] { return UIController::Instance().MessageDialog()->IsShown(); }); }));
  EXPECT_TRUE(RoomOf(bob).empty());
  ASSERT_TRUE(bob.Click("message-dialog.message-dialog-red"));

  ASSERT_TRUE(bob.Type("game-options.game-options-code-field", code));
  ASSERT_TRUE(bob.Click("game-options.game-options-join"));
  ASSERT_TRUE(RunBoth([&] { return Seated(alice, 2) && Seated(bob, 2); }));
  EXPECT_EQ(RoomOf(bob), RoomOf(alice));
  // Once the table is full, the code panel closes.
  EXPECT_TRUE(
      RunBoth([&] { return !alice.Do([] { return UIController::Instance().InGameUI()->IsPrivateCodePanelOpen(); }); }));
  ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
  // Nobody sits at a table any more.
  ASSERT_TRUE(RunBoth([&] { return AdvertisedRoom(alice).empty(); }));
}

TEST_F(PrivateTable, AFriendInvitedFromTheTableAcceptsAndBothPlayItToTheEnd) {
  ASSERT_NO_FATAL_FAILURE(MeetAsFriends());

  ASSERT_TRUE(alice.Click("main-menu.main-menu-private"));
  ASSERT_TRUE(alice.Click("game-options.game-options-play"));
  ASSERT_TRUE(RunBoth([&] { return AdvertisedRoom(alice) == RoomOf(alice) && !RoomOf(alice).empty(); }));
  // The empty seat across the board offers to invite a friend; its button opens the friends popup.
  alice.Do([] {
    auto* seat = UIController::Instance().InGameUI()->Players()[2];
    ASSERT_TRUE(seat->InviteShown());
    seat->OnClickInvite(seat);
  });
  auto* popup = alice.Do([] { return UIController::Instance().InGameFriendsUI(); });
  ASSERT_TRUE(alice.Do([&] { return popup->IsShown(); }));
  ASSERT_EQ(alice.Do([&] { return popup->Rows().Items().size(); }), 1U);
  const std::string bobId = bob.Do([] { return AccountManager::LocalPlayer().Id(); });
  alice.Do([&] {
    auto* row = popup->Rows().Items().front().Get();
    ASSERT_EQ(row->PlayerID(), bobId);
    row->OnClickAction();
  });
  EXPECT_TRUE(RunBoth([&] { return !alice.Do([&] { return popup->IsShown(); }); }));

  // The invitation comes to Bob's lobby as a dialog; joining takes him to Alice's table.
  ASSERT_TRUE(RunBoth([&] { return bob.Do([] { return UIController::Instance().MessageDialog()->IsShown(); }); }));
  ASSERT_TRUE(bob.Click("message-dialog.message-dialog-green"));
  ASSERT_TRUE(RunBoth([&] { return Seated(alice, 2) && Seated(bob, 2); }));
  EXPECT_EQ(RoomOf(bob), RoomOf(alice));
  ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
}

}  // namespace
