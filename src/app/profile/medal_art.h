#pragma once

#include <string_view>

namespace engine::figure {
class Figure;
}

namespace app {

// The medal pictures in medal order, lowest first: a still one for small places and an animated one.
std::string_view MedalSpriteName(int medalIndex);
// Gives the figure the medal's animated look, looping; an index out of range leaves it as it was.
void ShowAnimatedMedal(engine::figure::Figure& figure, int medalIndex);

}  // namespace app
