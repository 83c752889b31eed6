#pragma once

#include <cstdint>

#include "gameplay/rules/application.h"

namespace gameplay_testing {

namespace lg = Kestrune::Ludo::Gameplay;

// The application as the rules read it: the mode of the match and the chosen character.
class TestApplication : public lg::IApplication {
 public:
  explicit TestApplication(lg::MatchMode mode, std::int16_t tokenType = 3) : _mode(mode), _tokenType(tokenType) {}
  lg::MatchMode CurrentGameType() const override { return _mode; }
  std::int16_t SettingsTokenType() const override { return _tokenType; }

 private:
  lg::MatchMode _mode;
  std::int16_t _tokenType;
};

}  // namespace gameplay_testing
