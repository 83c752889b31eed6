// The game's configuration as it is downloaded at every start, platform override and all.
#include "fuzz/reader.h"
#include "toolbox/config/game_config_json.h"

namespace fuzzing {
namespace {

namespace ty = Kestrune::Tumbleyard;

void ReadGameConfig(std::span<const std::uint8_t> bytes) {
  std::string error;
  std::shared_ptr<ty::GameConfig> config = ty::ReadGameConfigText({bytes.begin(), bytes.end()}, &error);
  Expect(config != nullptr || !error.empty(), "a configuration refused says why");
}

std::vector<std::string> GameConfigSeeds() {
  return {ContentFile("config.json"), R"({"androidOverride":"{\"general\":{\"appVersion\":\"2\"}}"})"};
}

}  // namespace

extern const Reader kGameConfigReader{"game-config", ReadGameConfig, GameConfigSeeds};

}  // namespace fuzzing
