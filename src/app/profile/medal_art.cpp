/*
 * Turns a medal index into its still picture or its animated figure through one ordered table of
 * names. The size of that table is also the range check, so an index outside it yields an empty
 * name or no figure.
 */
#include "app/profile/medal_art.h"

#include <array>
#include <string>

#include "engine/assets/resources.h"
#include "engine/figure/figure.h"

namespace app {

namespace {

// The position is the medal index, so reordering the names changes which picture a medal shows.
constexpr std::array<std::string_view, 6> kMedalNames = {"seed", "sprout", "leaf", "bloom", "star", "crown"};
constexpr int kMedalTrack = 1;

bool InRange(int medalIndex) { return medalIndex >= 0 && medalIndex < static_cast<int>(kMedalNames.size()); }

}  // namespace

std::string_view MedalSpriteName(int medalIndex) {
  // Built once and kept for the run, because the returned view points into these strings.
  static const std::array<std::string, kMedalNames.size()> kSprites = [] {
    std::array<std::string, kMedalNames.size()> sprites;
    for (std::size_t i = 0; i < kMedalNames.size(); ++i) sprites[i] = "art/ui/medal-" + std::string(kMedalNames[i]);
    return sprites;
  }();
  return InRange(medalIndex) ? std::string_view(kSprites[static_cast<std::size_t>(medalIndex)]) : std::string_view();
}

std::shared_ptr<const engine::figure::FigureData> MedalFigure(engine::Runtime& runtime, int medalIndex) {
  if (!InRange(medalIndex)) return nullptr;
  const std::string name = "figures/medals/" + std::string(kMedalNames[static_cast<std::size_t>(medalIndex)]);
  return runtime.Local<engine::Resources>().Figure(name);
}

void ShowAnimatedMedal(engine::figure::Figure& figure, int medalIndex) {
  auto data = MedalFigure(figure.GetRuntime(), medalIndex);
  if (!data) return;
  // The new look goes in before the figure is initialized, and the looping animation is set on its
  // state last.
  figure.SetData(std::move(data));
  figure.Initialize(true);
  figure.State().SetAnimation(kMedalTrack, "animation", true);
}

}  // namespace app
