#pragma once

#include <memory>
#include <string>

#include "toolbox/config/game_config.h"
#include "toolbox/config/json_fields.h"

namespace Kestrune::Tumbleyard {

std::shared_ptr<GameConfig> ReadGameConfig(const Json& object, std::string* error);

}  // namespace Kestrune::Tumbleyard
