#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/scene_node.h"

namespace engine {

// Reads XML text into nodes whose places read "file:line". Comments and processing instructions are
// dropped; text and CDATA become the element's text. Nothing, with "file:line: what", when the text
// is no well-formed XML.
std::optional<SceneNode> ReadSceneXml(std::string_view text, std::string_view file, std::string& error);

}  // namespace engine
