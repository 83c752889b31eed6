#pragma once

namespace app {

class Game;

// The five-star rating: liking the game leads to the store page, anything less to a feedback mail.
// Either way the player counts as having rated, and is thanked a few seconds later.
class Rating {
 public:
  static constexpr double kThanksDelaySeconds = 5.0;

  explicit Rating(Game& game) : _game(game) {}

  void ShowRatingDialog();
  void _onUserRated(bool a_bTakeToStore, bool a_bRegisterClickEvent);
  static void ShowRatingThanksDialog();

 private:
  void SendFeedbackMail() const;

  Game& _game;
};

}  // namespace app
