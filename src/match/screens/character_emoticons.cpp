/*
 * Loads the figures for a character's emoticons, one for each entry of kEmoticonKinds and in that
 * order, or returns an empty list for an unknown character.
 */
#include "match/screens/character_emoticons.h"

#include <algorithm>
#include <string>

#include "engine/assets/resources.h"
#include "engine/core/runtime.h"
#include "toolbox/config/game_config.h"

namespace Kestrune::Tumbleyard::UI {

namespace {

struct Critter {
  std::string_view name;
  std::string_view seat;  // the colour it wears on the board by default
};
constexpr std::array<Critter, 4> kCritters = {
    {{"ladybird", "red"}, {"owl", "blue"}, {"frog", "green"}, {"hedgehog", "yellow"}}};

// Numbers below 1 fail at once. Without a configured character list any other number passes; with
// one, only listed IDs do.
bool Known(std::int16_t character) {
  if (character < 1) return false;
  std::shared_ptr<GameConfig> config = GameConfig::Config();
  if (!config || config->CharacterDetails.empty()) return true;
  const auto& details = config->CharacterDetails;
  return std::any_of(details.begin(), details.end(), [character](const auto& entry) { return entry.ID == character; });
}

}  // namespace

std::vector<std::shared_ptr<const engine::figure::FigureData>> CharacterEmoticons(std::int16_t character) {
  if (!Known(character)) return {};
  // Characters count from 1: 4 gives index 3, the hedgehog, and 5 wraps to 0, the ladybird.
  const Critter& critter = kCritters[static_cast<std::size_t>(character - 1) % kCritters.size()];
  auto& resources = engine::Runtime::Current().Local<engine::Resources>();
  std::vector<std::shared_ptr<const engine::figure::FigureData>> emoticons;
  emoticons.reserve(kEmoticonKinds.size());
  for (std::string_view kind : kEmoticonKinds) {
    // Character 2 with "laugh" asks for figures/critters/owl-laugh?seat=blue.
    emoticons.push_back(resources.Figure("figures/critters/" + std::string(critter.name) + "-" + std::string(kind) +
                                         "?seat=" + std::string(critter.seat)));
  }
  return emoticons;
}

}  // namespace Kestrune::Tumbleyard::UI
