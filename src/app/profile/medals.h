#pragma once

#include <optional>
#include <string>

namespace app {

// The medal shown on the level-up popup.
struct NewMedal {
  int level = 1;
  int index = 0;
  std::string title;
};

// The medals of the configuration's medal map, as many as the game has medal pictures for, and the
// medal a player held when the last match started.
class Medals {
 public:
  explicit Medals(int medalCount) : _medalCount(medalCount) {}

  int MedalCount() const { return _medalCount; }
  int getMedalIndex(int iLevel) const;
  // The localized name; empty when the configuration names no medal there.
  std::string getMedalName(int iIndex) const;

  void recordMedalBeforeGame(int level);
  // A different medal than at the match start, higher or lower, is announced once, with its
  // progression reported; either way the recorded medal follows.
  std::optional<NewMedal> checkForNewMedal(int level);
  int MedalIndexBeforeGame() const { return _MedalIndexBeforGame; }

 private:
  int _medalCount;
  int _MedalIndexBeforGame = 0;
};

}  // namespace app
