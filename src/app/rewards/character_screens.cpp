/*
 * Builds the character screen's rows from the game config and the player's unlock facts, and
 * carries out what the player chooses there. The screen pulls its rows through a callback, so a
 * refresh computes lock state and progress again from the account, the settings and the device's
 * notes. Unlocking dispatches on the character's criterion, to a purchase, a video, a match, a
 * rating or an invitation. An accepted invitation is written to the account data first and the
 * open screen refreshed afterwards, since the rows count friends from that stored list.
 */
#include "app/rewards/character_screens.h"

#include "app/game/click_report.h"
#include "app/game/common_dialogs.h"
#include "app/game/game.h"
#include "app/rewards/account_data.h"
#include "app/rewards/reward_dialogs.h"
#include "app/rewards/rewarded_video.h"
#include "app/shop/purchases.h"
#include "match/ui/screen_switch.h"
#include "match/ui/ui_controller.h"
#include "platform/device/link_opener.h"
#include "services/account/account_manager.h"
#include "services/ads/ad_manager.h"
#include "services/shop/iap_manager.h"
#include "services/social/facebook_manager.h"
#include "toolbox/logging/log.h"
#include "toolkit/localization/vox_localization.h"

namespace app {

namespace {

using CorbelEngine::Localization::VoxLocalization;
using Kestrune::ToolBox::Accounts::AccountManager;
using Kestrune::ToolBox::Accounts::AccountType;
using Kestrune::ToolBox::Accounts::FacebookManager;
using Kestrune::ToolBox::Accounts::ReturnCode;
using Kestrune::ToolBox::Ads::AdManager;
using Kestrune::ToolBox::Ads::AdType;
using Kestrune::ToolBox::Common::Utilities::Logger::Log;
using Kestrune::Tumbleyard::GameConfig;
using Kestrune::Tumbleyard::UI::ScreenSlot;
using Kestrune::Tumbleyard::UI::UIController;
using Criterion = GameConfig::UnlockCritaria;

CharacterSelectUI* Screen() { return UIController::Instance().CharacterSelect<CharacterSelectUI>(); }

// Turns each backslash followed by the letter n, as it stands in the configured texts, into a real
// line break. The search resumes one past the replacement, which is now a single character.
std::string WithLineBreaks(std::string text) {
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
    text.replace(at, 2, "\n");
  }
  return text;
}

}  // namespace

void CharacterScreens::ShowCharacterSelect() {
  auto* screen = Screen();
  if (screen == nullptr) return;
  // The row source captures this object, so it must still exist whenever the screen asks for rows.
  // It is set before the first update, which needs it to find any characters.
  screen->SetRowSource([this] { return Rows(); });
  screen->Show();
  screen->UpdateScreenAndProgress();
}

void CharacterScreens::RefreshIfShown() {
  auto* screen = Screen();
  if (screen != nullptr && screen->IsShown()) screen->UpdateScreenAndProgress();
}

// Keeps the config's order and leaves hidden characters out; without a config the list is empty.
// The facts are gathered again for each row through getCharacterUnlockProgress, so a long list
// repeats the store reads.
std::vector<CharacterSelectUI::CharacterRow> CharacterScreens::Rows() const {
  std::vector<CharacterSelectUI::CharacterRow> rows;
  const auto config = GameConfig::Config();
  if (!config) return rows;
  // The equipped character is known only by the token type in the settings, the same number that
  // _onCharacterEquipCallback writes from the row's ID.
  const std::int16_t equipped = _game.SettingsTokenType();
  for (const ChararDetails& character : config->CharacterDetails) {
    if (character.Hidden) continue;
    rows.push_back({character.ID, VoxLocalization::GetValueOf(character.Name, true), DetailOf(character),
                    getCharacterUnlockProgress(character), character.ID == equipped});
  }
  return rows;
}

// Only a character that is bought has a price to fill into its text; the others use the localized
// text as it is. Line breaks are converted last, after the lookup and the formatting.
std::string CharacterScreens::DetailOf(const ChararDetails& aCharacter) {
  if (aCharacter.UnlockOn != Criterion::PERFORM_IAP)
    return WithLineBreaks(VoxLocalization::GetValueOf(aCharacter.Info, true));
  using Kestrune::Tumbleyard::IAPManager;
  // For a bought character UnlockID is the store's product id. Until the store is ready a fixed
  // price text stands in, so the row can be shown without waiting.
  const std::string price = IAPManager::IsReady() ? IAPManager::GetLocalizedPriceString(aCharacter.UnlockID)
                                                  : std::string(kPriceWithoutStore);
  return WithLineBreaks(VoxLocalization::GetFormatedValueOf(aCharacter.Info, price));
}

// Returns a copy of the first entry with this ID, or nothing when the config is absent or has no
// such entry. Hidden characters are found too, unlike in Rows.
std::optional<CharacterScreens::ChararDetails> CharacterScreens::getCharacterDetails(std::int16_t aID) {
  const auto config = GameConfig::Config();
  if (!config) return std::nullopt;
  for (const ChararDetails& character : config->CharacterDetails) {
    if (character.ID == aID) return character;
  }
  return std::nullopt;
}

// Takes a snapshot of everything the criteria look at, which keeps the calculation in
// character_unlocks free of managers and storage. A criterion that needs a new source gets its
// field filled here.
UnlockFacts CharacterScreens::CurrentFacts() const {
  const auto& player = AccountManager::LocalPlayer();
  UnlockFacts facts;
  facts.stats = player.Stats();
  facts.hasRated = _game.SignInFlow().HasRated();
  for (const auto& item : player.Inventory()) {
    // Inventory slots may be null and are skipped.
    if (item) facts.inventoryItemIds.push_back(item->Id());
  }
  facts.watchedVideos = RewardedVideo::WatchedVideos();
  // The number of invitations is not stored itself; it is the length of the id list, so a friend
  // invited twice counts once.
  facts.friendsInvited = static_cast<std::int64_t>(SplitInvitedFriends(ReadAccountData(kInvitedFriends)).size());
  facts.rewardedVideoAvailable = AdManager::isAvailable(AdType::REWARDED);
  return facts;
}

CharacterUnlockProgress CharacterScreens::getCharacterUnlockProgress(const ChararDetails& aCharacter) const {
  return app::getCharacterUnlockProgress(aCharacter, CurrentFacts());
}

void CharacterScreens::_onCharacterEquipCallback(const CharSelectItemUI& aEntry) {
  ReportClick("character-equip", "user-click:chr-equip:" + aEntry.Name());
  // The choice is changed in the settings first and then saved; without the save it would last
  // only as long as the settings in memory.
  _game.SettingsData().SetTokenType(aEntry.ID());
  _game.SaveSettings();
}

void CharacterScreens::_onCharacterUnlockCallback(const CharSelectItemUI& aEntry) {
  // The row carries only the ID, so the criterion and its UnlockID are looked up in the config
  // again. The lookup fails if the entry is no longer there, and then nothing happens but a log
  // line.
  const auto character = getCharacterDetails(aEntry.ID());
  if (!character) {
    Log::Error("Character unlock Character with ID: {0} not found", aEntry.ID());
    return;
  }
  switch (character->UnlockOn) {
    case Criterion::RATE_GAME:
      ReportClick("character-unlock-rate", "user-click:chr-unlock:rate");
      // Goes to the store page and counts the player as having rated at once. The second argument
      // is false because the click was already reported under this screen's own name.
      _game.Ratings()._onUserRated(true, false);
      return;
    case Criterion::INSTALL_APP:
      ReportClick("character-unlock-install-app", "user-click:chr-unlock:install-app");
      // Here UnlockID is a link to open, while for a purchase it is a product id; its meaning
      // depends on UnlockOn.
      platform::device::OpenLink(character->UnlockID);
      RefreshIfShown();
      return;
    case Criterion::PERFORM_IAP:
      ReportClick("character-unlock-iap", "user-click:chr-unlock:iap-character");
      _game.Shopping()._initiatePurchace(character->UnlockID);
      return;
    case Criterion::WATCH_VIDEOS:
      ReportClick("character-unlock-video", "user-click:chr-unlock:watch-video");
      AdManager::showAd(AdType::REWARDED);
      return;
    case Criterion::GAMES_PLAYED:
    case Criterion::GAMES_WON:
    case Criterion::COINS_WON:
    case Criterion::TWO_PLAYER_WINS:
    case Criterion::FOUR_PLAYER_WINS:
      // All the criteria met by playing lead to the same place: this screen closes and the online
      // options open, whichever statistic is counted.
      HideScreen(ScreenSlot::CharacterSelect);
      ReportClick("character-unlock-playgame", "user-click:chr-unlock:playgame");
      _game.ShowOnlineOptions();
      return;
    case Criterion::FRIENDS_INVITED:
      ReportClick("character-unlock-fb-invite", "user-click:chr-unlock:fb-invite");
      InviteFriends();
      return;
    case Criterion::GET_LEVEL:
      // Levels can't be bought directly, so the player is led to the experience boosters in the
      // shop.
      _game.Shopping().ShowShop(Kestrune::Tumbleyard::IAPType::XP_BOOSTER);
      ReportClick("character-unlock-xp-boost-iap", "user-click:chr-unlock:iap-xp-boost");
      return;
    // Neither criterion has an action: NONE is never locked, and for USED_GEMES
    // getCharacterUnlockProgress offers no unlock button.
    case Criterion::NONE:
    case Criterion::USED_GEMES:
      return;
  }
}

void CharacterScreens::InviteFriends() {
  // Only a Facebook account can send the request. Any other player is offered the login instead,
  // and this call sends no invitation.
  if (AccountManager::LocalPlayer().GetAccountType() != AccountType::FACEBOOK) {
    HideScreen(ScreenSlot::CharacterSelect);
    CommonDialogs::ShowFBLoginDialog([this] { _game.SignInFlow()._performFacebookLogin(); });
    return;
  }
  SendInvitation();
}

void CharacterScreens::SendInvitation() {
  const std::vector<std::string> filters = {"app_non_users"};
  FacebookManager::appRequest(
      VoxLocalization::GetValueOf("fb_custom_invite_message", true), nullptr, &filters, nullptr, std::nullopt, "",
      "Tumbleyard", [this](ReturnCode code, const std::string&, const std::vector<std::string>* invited) {
        // Only OK and ERROR are announced; any other code ends without a message and leaves the
        // stored list alone.
        if (code == ReturnCode::OK) {
          ShowNotice("fb_custom_invite_title", VoxLocalization::GetValueOf("fb_custom_invite_success_message", true),
                     "OK", {}, false);
          updateFriendsInvited(invited);
        } else if (code == ReturnCode::ERROR) {
          ShowNotice("ERROR", VoxLocalization::GetValueOf("fb_custom_invite_error_message", true), "OK", {}, false);
        }
      });
}

void CharacterScreens::updateFriendsInvited(const std::vector<std::string>* aFriendsInvite) {
  // The answer may come without a list of friends, in which case there is nothing to add.
  if (aFriendsInvite == nullptr) return;
  const auto stored = AddInvitedFriends(ReadAccountData(kInvitedFriends), *aFriendsInvite);
  // No value means that every friend was already in the list, so both the write and the refresh
  // are skipped.
  if (!stored) return;
  WriteAccountData(kInvitedFriends, *stored);
  RefreshIfShown();
}

}  // namespace app
