#pragma once

#include <memory>
#include <string>

#include "toolbox/config/game_config.h"
#include "toolbox/config/json_fields.h"

namespace Kestrune::Tumbleyard {

std::shared_ptr<GameConfig> ReadGameConfig(const Json& object, std::string* error);
// The configuration as it is downloaded: JSON text whose platform override, when it carries one, is
// merged in before the whole is read.
std::shared_ptr<GameConfig> ReadGameConfigText(const std::string& body, std::string* error);

}  // namespace Kestrune::Tumbleyard
