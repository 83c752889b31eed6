/*
 * Linear name searches over a loaded figure's lists: bones and parts come back as indices, the
 * form in which parts, timelines and poses refer to them, with -1 for an unknown name.
 */
#include "engine/figure/figure_data.h"

namespace engine::figure {

// The pointer leads into the figure's own vector, so it is good only while the FigureData lives.
const FigureAnimation* FigureData::FindAnimation(std::string_view name) const {
  for (const auto& animation : animations_) {
    if (animation.name == name) return &animation;
  }
  return nullptr;
}

int FigureData::FindBone(std::string_view name) const {
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    if (bones_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int FigureData::FindPart(std::string_view name) const {
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    if (parts_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

gfx::Rect FigureData::Area() const { return document_ ? document_->ViewBox() : gfx::Rect{}; }

}  // namespace engine::figure
