#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/figure/figure_data.h"

namespace Kestrune::Tumbleyard::UI {

// The animated emoticons of the characters. Every character has one of each kind, in this order,
// so that an emoticon sent by one character plays as the receiver's copy of the sender's.
inline constexpr std::array<std::string_view, 4> kEmoticonKinds = {"laugh", "love", "cry", "angry"};

// The characters share the drawn critters in turn. None for a character the game does not know.
std::vector<std::shared_ptr<const engine::figure::FigureData>> CharacterEmoticons(std::int16_t character);

}  // namespace Kestrune::Tumbleyard::UI
