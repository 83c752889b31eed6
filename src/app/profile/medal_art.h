#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Runtime;
}

namespace engine::figure {
class Figure;
class FigureData;
}  // namespace engine::figure

namespace app {

// The medal pictures in medal order, lowest first: a still one for small places and an animated one.
std::string_view MedalSpriteName(int medalIndex);
// The medal's animated look; none for an index out of range.
std::shared_ptr<const engine::figure::FigureData> MedalFigure(engine::Runtime& runtime, int medalIndex);
// Gives the figure the medal's animated look, looping; an index out of range leaves it as it was.
void ShowAnimatedMedal(engine::figure::Figure& figure, int medalIndex);

}  // namespace app
