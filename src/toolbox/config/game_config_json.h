#pragma once

#include <memory>
#include <string>

#include "toolbox/config/game_config.h"
#include "toolbox/config/json_fields.h"

namespace Kestrune::Tumbleyard {

std::shared_ptr<GameConfig> ReadGameConfig(const Json& object, std::string* error);

// Objects in both merge member by member; an array is appended to the array of that name; a null
// changes nothing; anything else replaces or adds.
void MergeConfigOverride(Json& base, const Json& override);

}  // namespace Kestrune::Tumbleyard
